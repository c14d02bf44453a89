// The check of the four host libraries at load time.
#ifndef ZYNVEXAU_HOSTVERSIONS_H
#define ZYNVEXAU_HOSTVERSIONS_H

namespace nZYNVEXA100 {

// Checks the status library, the string-resource framework, the object
// broker and the platform library, in this order, against the ranges this
// library accepts; stops at the first failure, leaving the status negative
// and printing one message for that host. A warning passes on.
void checkHostVersions(long& status);

}  // namespace nZYNVEXA100

#endif
