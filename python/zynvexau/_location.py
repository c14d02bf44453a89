"""Written at install time: the library taken from a prefix, or None
for the copy inside the package."""

LIBRARY = None
