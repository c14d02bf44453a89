"""Where the library is, and loading it with the prototype of every
function the package calls."""

import ctypes
import os

from . import _location
from ._prototypes import PROTOTYPES


def library_path() -> str:
    """The library file this package loads: the copy inside the package, or
    the one under the prefix named at install time."""
    if _location.LIBRARY is not None:
        return _location.LIBRARY
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "libzynvexau.so.1")


def load() -> ctypes.CDLL:
    path = library_path()
    try:
        library = ctypes.CDLL(path)
    except OSError as error:
        raise ImportError(
            f"zynvexau: cannot load {path} ({error}); reinstall the package "
            "with pip install --no-build-isolation ./python"
        ) from None
    for name, (result, arguments) in PROTOTYPES.items():
        try:
            function = getattr(library, name)
        except AttributeError:
            raise ImportError(f"zynvexau: {path} has no {name}: the library is older than this package") from None
        function.restype = result
        function.argtypes = arguments
    return library


LIBRARY = load()
