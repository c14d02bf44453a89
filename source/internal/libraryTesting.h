// Test control of the load state, for tests that drive the entry point in
// one process several times. Not part of the production interface.
#ifndef ZYNVEXAU_LIBRARYTESTING_H
#define ZYNVEXAU_LIBRARYTESTING_H

namespace vexaTesting {

// Puts the flags and counts back as they are when the library is loaded
// (the class registration's removal flag clears when the record is built
// again). The exit callback list must be empty. In the test archive only.
void resetLoadState();

}  // namespace vexaTesting

#endif
