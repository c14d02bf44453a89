# Sourced by the shell test scripts: a tally of their checks, and the code
# blocks of the README that they build as a user would.
#   checks_name: the tally's name in its closing line (none: no name);
#   readme: the README's path, for readme_block.
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }
# check CONDITION MESSAGE: CONDITION evaluated; MESSAGE when it fails.
check() { if eval "$1"; then pass; else fail "$2"; fi; }
# finish: the closing line, and the script's status from the tally.
finish() {
  echo "${checks_name:+$checks_name: }$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

# readme_block START FENCE: the first block fenced by FENCE after the line START.
readme_block() {
  awk -v start="$1" -v fence="$2" '
    !after && $0 == start { after = 1; next }
    after && !inside && $0 == fence { inside = 1; next }
    inside && $0 == "```" { done = 1; exit }
    inside { print }
    END { exit !done }' "$readme"
}
