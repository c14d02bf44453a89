// Puts every host back on its built-in version after a test made one report
// another.
#ifndef TESTS_HOSTVERSIONRESET_H
#define TESTS_HOSTVERSIONRESET_H

#include "testing/hostVersionTesting.h"
#include "testing/plixTesting.h"

inline void resetHostVersions() {
    vornTesting::overrideVersion(0);
    quelmTesting::overrideVersion(0);
    keshTesting::overrideVersion(0);
    plixTesting::overrideVersion(0);
    plixTesting::setCompareWarning(0);
    plixTesting::useOtherFiveNumberLayout(false);
}

#endif
