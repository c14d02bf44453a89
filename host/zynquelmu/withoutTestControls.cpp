// The string-resource framework as installed, at the point where its testing
// build acts otherwise (internal/testControlSeams.h).
#include "internal/testControlSeams.h"

void testControlSeams::tableWithdrawing(const nZYNQUELM100::tStringResourceBase*, long) {}
