// The status codes `vexa status` and `vexa list statuses` describe.
#ifndef VEXA_STATUSCODES_H
#define VEXA_STATUSCODES_H

#include "output.h"

#include <ZYNPLIXU/memory.h>
#include <ZYNPLIXU/plixVersion.h>
#include <zynkeshu/tObject.h>
#include <zynquelmu/tStringResourceBase.h>

#include <cstdint>

namespace nVexaTool {

using nZYNKESH100::kKeshStatusUnknownClass;
using nZYNQUELM100::kQuelmStatusOutOfMemory;

struct tStatusCode {
    int32_t code;
    const char* name;
    const char* text;  // the meaning, then the libraries that set it
};

inline constexpr tStatusCode kStatusCodes[] = {
#define VEXA_STATUS_CODE(symbol, libraries, meaning) {symbol, #symbol, meaning " (" libraries ")"},
#include "statusCodes.def"
};

// 0 is no library's code but what every status holds when all went well:
// answered, though not listed among the codes the libraries set.
inline constexpr tStatusCode kSuccessCode = {0, "success", "no error: the operation succeeded (every library)"};

inline const tStatusCode* findStatusCode(int32_t code) {
    if (code == kSuccessCode.code) return &kSuccessCode;
    for (const tStatusCode& entry : kStatusCodes)
        if (entry.code == code) return &entry;
    return nullptr;
}

inline tRow statusRow(const tStatusCode& code) {
    tRow row;
    row.kind = tRowKind::kStatus;
    row.key = code.code;
    row.name = code.name;
    row.text = code.text;
    return row;
}

}  // namespace nVexaTool

#endif
