"""The README's Python session, line by line: each expression gives what its
comment shows."""

import ast
import pathlib

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def session():
    """The README's fenced Python block that starts with `import zynvexau`."""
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
    return next(block for block in blocks if block[:1] == ["import zynvexau"])


def test_readme_session_answers_as_commented():
    names = {}
    for line in session():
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
