// The string pack as vexa's commands use it, in plain C functions: on
// Windows the tool is g++ code and the DLLs are built in the platform's C++
// ABI, so the commands reach the host framework's classes only through
// these (vexaBridge.dll, built in that ABI). Elsewhere the same functions
// are compiled into the tool.
//
// VEXA_BRIDGE_API: how a function is declared; default nothing, and
// __declspec(dllexport) when vexaBridge.dll is built (VEXA_BRIDGE_BUILDING).
#ifndef VEXA_PACK_BRIDGE_H
#define VEXA_PACK_BRIDGE_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define VEXA_BRIDGE_CALL __cdecl
#else
#define VEXA_BRIDGE_CALL
#endif
#if defined(_WIN32) && defined(VEXA_BRIDGE_BUILDING)
#define VEXA_BRIDGE_API __declspec(dllexport)
#else
#define VEXA_BRIDGE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// A string pack from the object broker; a host wide string.
typedef struct vexaPack vexaPack;
typedef struct vexaText vexaText;

// The libraries whose versions vexa reports, in its order.
enum {
    kVexaVersionPack,
    kVexaVersionVornu,
    kVexaVersionQuelmu,
    kVexaVersionKeshu,
    kVexaVersionPlixu,
    kVexaVersionCount
};
// The longest version text and its NUL.
enum { kVexaVersionTextSize = 20 };

// The class name the broker knows the string pack by.
VEXA_BRIDGE_API const char* VEXA_BRIDGE_CALL vexaStringPackClassName(void);
// The version of library `which` as text, into `text` (kVexaVersionTextSize).
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaVersionText(int which, char* text);

// A string pack, or null with the broker's status in `status`.
VEXA_BRIDGE_API vexaPack* VEXA_BRIDGE_CALL vexaPackCreate(long* status);
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaPackDestroy(vexaPack* pack);

// A text holding `ascii` (null: empty), or null when it could not be made.
VEXA_BRIDGE_API vexaText* VEXA_BRIDGE_CALL vexaTextCreate(const char* ascii);
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaTextDestroy(vexaText* text);
// Whether an allocation of the text failed (it is then not whole).
VEXA_BRIDGE_API int VEXA_BRIDGE_CALL vexaTextFailed(const vexaText* text);
VEXA_BRIDGE_API size_t VEXA_BRIDGE_CALL vexaTextLength(const vexaText* text);
// The text as ASCII, cut to `size` bytes with a NUL.
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaTextToAscii(const vexaText* text, char* buffer, size_t size);
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaTextAppend(vexaText* text, const vexaText* other);
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaTextAppendAscii(vexaText* text, const char* ascii);

// The string pack's operations. `status` is a status code carried from one
// call to the next, folded as the framework folds it.
VEXA_BRIDGE_API unsigned long VEXA_BRIDGE_CALL vexaPackGetString(const vexaPack* pack, long tableID, long key,
                                                                 long* status, vexaText* text);
VEXA_BRIDGE_API unsigned long VEXA_BRIDGE_CALL vexaPackGetEnumName(const vexaPack* pack, long attribute, long value,
                                                                   long* status, vexaText* text);
VEXA_BRIDGE_API void VEXA_BRIDGE_CALL vexaPackAddHeader(const vexaPack* pack, const vexaText* header, long* status,
                                                        vexaText* report);
VEXA_BRIDGE_API unsigned long VEXA_BRIDGE_CALL vexaPackAddLabelledLine(const vexaPack* pack, long label,
                                                                       const vexaText* value, long* status,
                                                                       vexaText* report);
VEXA_BRIDGE_API unsigned long VEXA_BRIDGE_CALL vexaPackAddStatusCode(const vexaPack* pack, long code, long* status,
                                                                     vexaText* report);
// The rows of registered table `tableID`: returns 0 when no table has that
// ID, else 1 with `count` set; vexaPackTableRow reads row `index`, and
// returns 0 when the table gives no row there.
VEXA_BRIDGE_API int VEXA_BRIDGE_CALL vexaPackTableCount(const vexaPack* pack, long tableID, uint32_t* count);
VEXA_BRIDGE_API int VEXA_BRIDGE_CALL vexaPackTableRow(const vexaPack* pack, long tableID, uint32_t index, int32_t* key,
                                                      const char** text);

#ifdef __cplusplus
}
#endif

#endif
