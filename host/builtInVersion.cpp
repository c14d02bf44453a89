// Every installed host reports the version it was built as.
#include "host/internal/testControlSeams.h"

uint32_t testControlSeams::installedVersion(uint32_t builtIn) { return builtIn; }
