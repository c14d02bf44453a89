// The string-resource framework as installed, at the point where its testing
// build acts otherwise (host/internal/testControlSeams.h).
#include "host/internal/testControlSeams.h"

void testControlSeams::tableWithdrawing(const nZYNQUELM100::tStringResourceBase*, long) {}
void testControlSeams::tablesChanged(const nZYNQUELM100::tStringResourceBase*, const nZYNQUELM100::tTableRegistration*,
                                     int) {}
