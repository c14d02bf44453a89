// The status merge rule, by which this library folds each of its findings
// into a status: an error stays, 0 takes any finding, a warning is replaced
// only by an error. So the first error is never overwritten.
#ifndef ZYNVEXAU_STATUSMERGE_H
#define ZYNVEXAU_STATUSMERGE_H

namespace nZYNVEXA100 {

constexpr long mergedStatus(long status, long finding) {
    return status == 0 || (status > 0 && finding < 0) ? finding : status;
}

static_assert(mergedStatus(0, 3) == 3 && mergedStatus(0, -5) == -5 && mergedStatus(0, 0) == 0, "0 takes anything");
static_assert(mergedStatus(3, 4) == 3 && mergedStatus(3, 0) == 3 && mergedStatus(3, -5) == -5,
              "a warning gives way to an error alone");
static_assert(mergedStatus(-7, -5) == -7 && mergedStatus(-7, 3) == -7 && mergedStatus(-7, 0) == -7, "an error stays");

}  // namespace nZYNVEXA100

#endif
