// Test control of the load state, for tests that drive the entry point in
// one process several times. Not part of the production interface.
#ifndef ZYNVEXAU_LIBRARYTESTING_H
#define ZYNVEXAU_LIBRARYTESTING_H

namespace nZYNVEXA100 {
namespace testing {

// Puts the flags, counts and the class registration's removal flag back as
// they are when the library is loaded. The exit callback list must be empty.
void resetLoadState();

// Makes classRegistrationRemoved false again, as at load; part of
// resetLoadState.
void clearClassRegistrationRemoved();

}  // namespace testing
}  // namespace nZYNVEXA100

#endif
