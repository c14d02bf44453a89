"""The README's Python: the package's session, line by line, each
expression giving what its comment shows; the ctypes call of the exports
printing what its comment shows."""

import ast
import pathlib
import re
import sys

import zynvexau

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "support"))
import scriptChecks  # noqa: E402


def block(first_line):
    """The README's fenced block that starts with `first_line`, its lines."""
    return next(
        [line.rstrip("\n") for line in lines]
        for lines in scriptChecks.markdown_blocks(ROOT / "README.md")
        if lines[:1] == [first_line + "\n"]
    )


def test_readme_session_answers_as_commented():
    names = {}
    for line in block("import zynvexau"):
        code, _, shown = (part.strip() for part in line.partition("# "))
        statement = ast.parse(code).body[0]
        if not isinstance(statement, ast.Expr):
            exec(code, names)  # an import or an assignment: its comment names what it gives
            continue
        answer = eval(code, names)
        if shown.endswith(", ...]"):
            # The first of a longer list.
            assert repr(answer).startswith(shown[: -len(", ...]")]), line
        else:
            assert answer == ast.literal_eval(shown), line


def test_readme_ctypes_call_prints_as_commented(capsys):
    lines = block("import ctypes")
    shown = [line.split("# ")[1].strip() for line in lines if line.startswith("print(")]
    # The README's placeholder path, as this package's library.
    program = re.sub(r'"<prefix>/lib/libzynvexau\.so"', repr(zynvexau.library_path()), "\n".join(lines))
    assert program != "\n".join(lines)
    exec(program, {})
    assert capsys.readouterr().out.splitlines() == shown
