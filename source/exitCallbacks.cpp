#include "source/internal/exitCallbacks.h"

#include <zynvexau/libraryMemory.h>

namespace nZYNVEXA100 {

namespace {

struct tExitNode {
    tExitNode* previous;
    tExitCallback callback;
};

// Loader notifications come one at a time, so the list takes no lock.
tExitNode* head = nullptr;

}  // namespace

int registerExitCallback(tExitCallback callback) {
    tExitNode* node = static_cast<tExitNode*>(allocateObject(sizeof(tExitNode)));
    if (node == nullptr) return 1;
    node->previous = head;
    node->callback = callback;
    head = node;
    return 0;
}

void runExitCallbacks() {
    while (head != nullptr) {
        head->callback();
        // Read after the callback has returned.
        tExitNode* done = head;
        head = done->previous;
        releaseObject(done);
    }
}

int pendingExitCallbackCount() {
    int n = 0;
    for (const tExitNode* node = head; node != nullptr; node = node->previous) ++n;
    return n;
}

tExitCallback newestExitCallback() { return head != nullptr ? head->callback : nullptr; }

}  // namespace nZYNVEXA100
