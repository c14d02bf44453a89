// The load and unload sequence: the loader's notifications become numbered
// phases; phase 0 sets the statics up and checks the hosts, phase 1 tears
// the statics down.
#ifndef ZYNVEXAU_LIBRARYENTRY_H
#define ZYNVEXAU_LIBRARYENTRY_H

#include <cstdint>

namespace nZYNVEXA100 {

enum tLoaderReason : uint32_t { kProcessDetach = 0, kProcessAttach = 1, kThreadAttach = 2, kThreadDetach = 3 };

// What the loader calls: 1 on success, 0 to refuse.
int libraryEntryPoint(uint32_t reason);

// Acts on phase 0 (initialise, check hosts, undo on failure) and phase 1
// (terminate); accepts every other phase. Returns a status.
long dispatchLibraryPhase(int32_t phase);

void initializeStatics();
void terminateStatics();

// Process-wide state, zero when the library is loaded.
extern int32_t phase0Succeeded;
extern int32_t phase2Succeeded;
extern int32_t staticInitCount;
extern uint8_t staticsInitialized;

}  // namespace nZYNVEXA100

#endif
