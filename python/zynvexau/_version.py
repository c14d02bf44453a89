"""The package's version, the library's without its build stage ("1.0.0" of
"1.0.0f0"): read by the build (pyproject.toml) and by the package at import,
which so needs no package metadata."""

__version__ = "1.0.0"
