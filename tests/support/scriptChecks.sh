# Sourced by the shell test scripts: their options, a tally of their
# checks, and the code blocks of the README that they build as a user would.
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

# take_options OPTION... -- ARGUMENT...: each OPTION is a NAME, or NAME=VARIABLE
# where the variable is not NAME with dashes as underscores; an argument
# --NAME=VALUE sets the variable to VALUE, a bare --NAME (a flag) to 1, and
# any other argument ends the script with status 2.
take_options() {
  local -A _variable_of=()
  local _option
  while [ "$1" != "--" ]; do
    _option=${1%%=*}
    if [[ $1 == *=* ]]; then _variable_of[$_option]=${1#*=}; else _variable_of[$_option]=${_option//-/_}; fi
    shift
  done
  shift
  for _option in "$@"; do
    local _name=${_option#--}
    _name=${_name%%=*}
    if [[ $_option != --* ]] || [ -z "${_variable_of[$_name]+set}" ]; then
      echo "unknown argument: $_option" >&2
      exit 2
    fi
    if [[ $_option == *=* ]]; then
      printf -v "${_variable_of[$_name]}" '%s' "${_option#*=}"
    else
      printf -v "${_variable_of[$_name]}" '%s' 1
    fi
  done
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
