"""Where the library is, and loading it with the prototype of every
function the package calls."""

import ctypes
import os
import sys

from . import _location
from ._prototypes import PROTOTYPES

# The package serves Linux on x86-64: it loads the shared library built for
# it. The Windows build is a 32-bit DLL, which only a 32-bit process can
# load, and a 64-bit Python cannot.
SERVED = "the zynvexau package serves Linux (x86-64) only"


def library_path() -> str:
    """The library file this package loads: the copy inside the package, or
    the one under the prefix named at install time."""
    if _location.LIBRARY is not None:
        return _location.LIBRARY
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "libzynvexau.so.1")


def load() -> ctypes.PyDLL:
    if not sys.platform.startswith("linux"):
        raise ImportError(
            f"zynvexau: {SERVED}, not {sys.platform}; on Windows zynvexau.dll is a 32-bit DLL that only a "
            "32-bit process loads (a 32-bit Python can call its C exports through ctypes.CDLL)"
        )
    path = library_path()
    try:
        # PyDLL: the functions never block, call back or take long, so the
        # GIL stays held across a call rather than being released and taken
        # again, which threads that look up at once would fight over.
        library = ctypes.PyDLL(path)
    except OSError as error:
        raise ImportError(
            f"zynvexau: cannot load {path} ({error}); reinstall the package "
            f"with pip install --no-build-isolation ./python ({SERVED})"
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
