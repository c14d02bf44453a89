"""The README's Python: the package's session, line by line, each
expression giving what its comment shows; the ctypes call of the exports
printing what its comment shows."""

import ast
import pathlib
import re

import zynvexau

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def block(first_line):
    """The README's fenced Python block that starts with `first_line`."""
    blocks, block = [], None
    for line in README.read_text().splitlines():
        if line.startswith("```"):
            if block is None and line == "```python":
                block = []
            elif block is not None:
                blocks.append(block)
                block = None
        elif block is not None:
            block.append(line)
    return next(block for block in blocks if block[:1] == [first_line])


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
