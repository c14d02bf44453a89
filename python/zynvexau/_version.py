"""The package's version, the library's without its stage and build ("1.0.0"
of "1.0.0f0"), which is set in CMakeLists.txt (the versionInOnePlace test
holds this copy to it): read by the build (pyproject.toml) and by the package
at import, which so needs no package metadata."""

__version__ = "1.0.0"
