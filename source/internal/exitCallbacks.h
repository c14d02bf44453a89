// Work left by the static initializers for the final tear-down, run last
// registered first.
#ifndef ZYNVEXAU_EXITCALLBACKS_H
#define ZYNVEXAU_EXITCALLBACKS_H

namespace nZYNVEXA100 {

typedef void (*tExitCallback)();

// 0 when registered; 1 when no memory could be had for the node, in which
// case the callback is lost and never runs.
int registerExitCallback(tExitCallback callback);

// Runs and frees every registered callback, newest first; the list ends empty.
void runExitCallbacks();

// The number of callbacks waiting, and the newest of them (null when none).
int pendingExitCallbackCount();
tExitCallback newestExitCallback();

}  // namespace nZYNVEXA100

#endif
