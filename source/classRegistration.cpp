#include "internal/classRegistration.h"

#include "internal/exitCallbacks.h"
#include "internal/libraryIdentity.h"
#include "internal/libraryTesting.h"
#include <zynvexau/stringPackClass.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include <new>

namespace nZYNVEXA100 {

using nZYNKESH100::tClass;
using nZYNKESH100::tClassImplementation;
using nZYNKESH100::tNarrowString;
using nZYNKESH100::tObject;

const unsigned long tCppEnglishStringPack::___classID = 0;

namespace {

// Clear at load, set once the record is destroyed.
bool recordRemoved = false;

tClassImplementation* record() {
    return const_cast<tClassImplementation*>(&tCppEnglishStringPack::___myClassImplementation);
}
}  // namespace

int initializeClassRegistration() {
    {
        // With no memory for the name the record gets the empty name.
        tNarrowString name(kStringPackClassName);
        new (record()) tClassImplementation(name, createStringPack, destroyStringPack,
                                            &tCppEnglishStringPack::___classID);
    }
    if (registerExitCallback(removeClassRegistration) == 0) return 0;
    // Nothing would withdraw the record before the library's image goes, and
    // the broker would then walk a record in unmapped memory: withdraw it
    // now, and the load goes on without the class.
    removeClassRegistration();
    return 1;
}

void removeClassRegistration() {
    if (recordRemoved) return;
    recordRemoved = true;
    record()->~tClassImplementation();
}

bool classRegistrationRemoved() { return recordRemoved; }

void testing::clearClassRegistrationRemoved() { recordRemoved = false; }

const char* getStringPackClassName() { return kStringPackClassName; }

tObject* createStringPack(long& status) {
    if (status < 0) return nullptr;
    // The one allocation of the library that passes a status.
    void* block = _memNewUsingCRT(sizeof(tCppEnglishStringPack), 0, &status);
    if (block == nullptr) return nullptr;
    return new (block) tCppEnglishStringPack();
}

void destroyStringPack(tObject* object, long& status) {
    if (status < 0 || object == nullptr) return;
    delete object;
}

const tClass tCppEnglishStringPack::getClass(long& status) const {
    tClass& own = getTObjectClass(status);
    if (own.getImplementation() == nullptr && status >= 0) own.setImplementation(&___myClassImplementation);
    return own;
}

const tClass tCppEnglishStringPack::staticGetClass(long&) { return tClass(&___myClassImplementation, nullptr); }

}  // namespace nZYNVEXA100
