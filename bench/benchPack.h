// The string pack that the framework benchmarks ask, built once.
#ifndef ZYNVEXAU_BENCHPACK_H
#define ZYNVEXAU_BENCHPACK_H

#include <zynvexau/tCppEnglishStringPack.h>

namespace bench {

inline const nZYNVEXA100::tCppEnglishStringPack& stringPack() {
    static const nZYNVEXA100::tCppEnglishStringPack pack;
    return pack;
}

}  // namespace bench

#endif
