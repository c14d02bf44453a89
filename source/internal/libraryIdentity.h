// The names and codes by which this library identifies itself.
#ifndef ZYNVEXAU_LIBRARYIDENTITY_H
#define ZYNVEXAU_LIBRARYIDENTITY_H

#include <cstdint>

namespace nZYNVEXA100 {

inline constexpr char kComponentName[] = "zynvexau";
inline constexpr char kStringPackSourceFile[] = "./source/tCppEnglishStringPack";
inline constexpr int32_t kAppendFailureLine = 103;
inline constexpr int32_t kStatusOutOfMemory = -50352;
inline constexpr char kStringPackClassName[] = "nZYNVEXA100::tCppEnglishStringPack";

}  // namespace nZYNVEXA100

#endif
