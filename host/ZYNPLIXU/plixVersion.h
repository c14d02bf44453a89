// The platform library's own version range, and the range test shared by the
// libraries of the family.
#ifndef ZYNPLIXU_PLIXVERSION_H
#define ZYNPLIXU_PLIXVERSION_H

#include <ZYNPLIXU/tSSVersion.h>

enum { kPlixStatusEmptyRange = -50000, kPlixStatusNewerThanAccepted = -50253, kPlixStatusOlderThanAccepted = -50252 };

ZYNPLIXU_API tSSVersion plixGetCurrentVersion();
ZYNPLIXU_API tSSVersion plixGetOldestCompatibleVersion();

// 0 when the platform's version lies in [lower, upper], otherwise one of the
// codes above.
ZYNPLIXU_API long plixCompareVersion(tSSVersion upper, tSSVersion lower);

// The finding of a range test for a library whose installed range is
// [oldest, current]: the empty range first, then too new, then too old.
ZYNPLIXU_API long plixRangeFinding(tSSVersion upper, tSSVersion lower, tSSVersion oldest, tSSVersion current);

// The status merge rule: whether `status` takes `finding`. 0 takes any
// finding, a warning only an error, an error nothing.
inline bool plixStatusTakes(long status, long finding) { return status == 0 || (status > 0 && finding < 0); }

// Folds `finding` into `status` by that rule.
ZYNPLIXU_API void plixMergeStatus(long& status, long finding);

#endif
