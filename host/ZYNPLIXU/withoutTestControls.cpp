// The platform library as installed, at the points where its testing build
// acts otherwise (host/internal/testControlSeams.h).
#include "host/internal/testControlSeams.h"

bool testControlSeams::capturedOutput(const char*, std::size_t) { return false; }
long testControlSeams::plainCompareFinding() { return 0; }
bool testControlSeams::otherFiveNumberLayout() { return false; }
