#!/usr/bin/env python3
"""Names of enumerated attribute values through the library's plain C
exports, called with ctypes.

    enumNames.py [PATH_TO_LIBRARY]

Without a path the library is looked for as $ZYNVEXAU_LIBRARY, then by
ctypes.util.find_library("zynvexau")."""

import ctypes
import ctypes.util
import os
import sys


def load(path=None):
    path = path or os.environ.get("ZYNVEXAU_LIBRARY") or ctypes.util.find_library("zynvexau")
    if not path:
        raise OSError("zynvexau not found: give its path or set ZYNVEXAU_LIBRARY")
    library = ctypes.CDLL(path)
    int32 = ctypes.c_int32
    library.GetVexaEnumValueName.argtypes = [int32, int32]
    library.GetVexaEnumValueName.restype = ctypes.c_char_p
    library.GetVexaAttributeIDFromEnumType.argtypes = [ctypes.c_char_p]
    library.GetVexaAttributeIDFromEnumType.restype = int32
    library.GetVexaEnumAttributeCount.argtypes = []
    library.GetVexaEnumAttributeCount.restype = int32
    library.GetVexaEnumAttributeAt.argtypes = [int32]
    library.GetVexaEnumAttributeAt.restype = int32
    library.GetVexaEnumValueCount.argtypes = [int32]
    library.GetVexaEnumValueCount.restype = int32
    library.GetVexaEnumValueAt.argtypes = [int32, int32, ctypes.POINTER(int32)]
    library.GetVexaEnumValueAt.restype = ctypes.c_char_p
    return library


def text(name):
    """A returned name as str; the texts are ASCII, None means no match."""
    return "(none)" if name is None else name.decode("ascii")


def main(argv):
    library = load(argv[1] if len(argv) > 1 else None)

    print("4244 10348: %s" % text(library.GetVexaEnumValueName(4244, 10348)))
    print("6391 10348: %s" % text(library.GetVexaEnumValueName(6391, 10348)))
    print("4244 0: %s" % text(library.GetVexaEnumValueName(4244, 0)))

    attribute = library.GetVexaAttributeIDFromEnumType(b"VordaAIVoltageUnits")
    print("VordaAIVoltageUnits: %d" % attribute)
    for index in range(library.GetVexaEnumValueCount(attribute)):
        value = ctypes.c_int32()
        name = library.GetVexaEnumValueAt(attribute, index, ctypes.byref(value))
        print("  %d %s" % (value.value, text(name)))

    print("vordaaivoltageunits: %d" % library.GetVexaAttributeIDFromEnumType(b"vordaaivoltageunits"))

    count = library.GetVexaEnumAttributeCount()
    print("attributes with enumerated values: %d" % count)
    print("first and last: %d %d" % (library.GetVexaEnumAttributeAt(0), library.GetVexaEnumAttributeAt(count - 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
