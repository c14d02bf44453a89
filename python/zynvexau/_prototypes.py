"""The prototype of every C function the package calls, apart from the code
that loads the library so that the install can check a library against it."""

import ctypes

_int32 = ctypes.c_int32
_int32_p = ctypes.POINTER(ctypes.c_int32)
_text = ctypes.c_char_p

# name: (result, arguments). Every function is plain C (cdecl), allocates
# nothing and keeps no state; texts are constant data of the library.
PROTOTYPES = {
    "GetVexaEnumValueName": (_text, [_int32, _int32]),
    "GetVexaAttributeIDFromEnumType": (_int32, [_text]),
    "GetVexaEnumAttributeCount": (_int32, []),
    "GetVexaEnumAttributeAt": (_int32, [_int32]),
    "GetVexaEnumValueCount": (_int32, [_int32]),
    "GetVexaEnumValueAt": (_text, [_int32, _int32, _int32_p]),
    "GetVexaEnumTypeName": (_text, [_int32]),
    "GetVexaPropertyName": (_text, [_int32]),
    "GetVexaErrorPropertyLabel": (_text, [_int32]),
    "GetVexaReportFragment": (_text, [_int32]),
    "GetVexaPropertyNameCount": (_int32, []),
    "GetVexaPropertyNameAt": (_text, [_int32, _int32_p]),
    "GetVexaErrorPropertyLabelCount": (_int32, []),
    "GetVexaErrorPropertyLabelAt": (_text, [_int32, _int32_p]),
    "GetVexaReportFragmentCount": (_int32, []),
    "GetVexaReportFragmentAt": (_text, [_int32, _int32_p]),
    "GetVexaEnumTypeCount": (_int32, []),
    "GetVexaEnumTypeAt": (_text, [_int32, _int32_p]),
    "GetVexaAttributesFromPropertyName": (_int32, [_text, _int32_p, _int32]),
    "GetVexaEnumValuesFromName": (_int32, [_text, _int32_p, _int32_p, _int32]),
}
