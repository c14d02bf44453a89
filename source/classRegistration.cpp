#include "source/internal/classRegistration.h"

#include "source/internal/exitCallbacks.h"
#include "source/internal/libraryIdentity.h"
#include <zynvexau/stringPackClass.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include <new>

#if !defined(_WIN32) && !defined(ZYNVEXAU_STATIC)
#include <dlfcn.h>
#endif

namespace nZYNVEXA100 {

using nZYNKESH100::tClass;
using nZYNKESH100::tClassImplementation;
using nZYNKESH100::tNarrowString;
using nZYNKESH100::tObject;

const unsigned long tCppEnglishStringPack::___classID = 0;

namespace {

// Whether the record last built has been destroyed: clear from the moment
// it is built, set once it is destroyed.
bool recordRemoved = false;

// This copy's own record and class ID: the library is linked with
// -Bsymbolic, so its references name its own definitions, whatever else in
// the process defines the same symbols (another copy of the library).
tClassImplementation* ownRecord() {
    return const_cast<tClassImplementation*>(&tCppEnglishStringPack::___myClassImplementation);
}

// Where the record is built and which class ID it holds: this copy's own,
// or the program's copies of them (see findProgramCopies).
tClassImplementation* recordPlace = nullptr;
const unsigned long* programClassID = nullptr;

#if !defined(_WIN32) && !defined(ZYNVEXAU_STATIC)
const char kRecordSymbol[] = "_ZN11nZYNVEXA10021tCppEnglishStringPack24___myClassImplementationE";
const char kClassIDSymbol[] = "_ZN11nZYNVEXA10021tCppEnglishStringPack10___classIDE";

// A program built without position-independent data (g++'s default PIE
// too) holds copies of the record and the class ID that it reads in place
// of the library's own (copy relocations), made from the first copy of the
// library it found. The symbols as the process resolves them are then those
// copies; they are this library's when the record's copy still holds this
// library's record address in its first word (classRegistrationRecord.cpp),
// or when the process resolves the record to this library's own. A copy of
// the library loaded after it keeps to its own record and class ID.
// The symbols are looked up from the program's handle: a lookup from this
// library (RTLD_DEFAULT) would find its own first, as -Bsymbolic asks.
void findProgramCopies() {
    void* program = dlopen(nullptr, RTLD_LAZY);
    if (program == nullptr) return;
    void* seen = dlsym(program, kRecordSymbol);
    if (seen != nullptr && (seen == ownRecord() || *static_cast<void* const*>(seen) == ownRecord())) {
        recordPlace = static_cast<tClassImplementation*>(seen);
        if (void* classID = dlsym(program, kClassIDSymbol)) programClassID = static_cast<const unsigned long*>(classID);
    }
    dlclose(program);
}
#else
// Windows programs have no copies of a DLL's data; a static build is one copy.
void findProgramCopies() {}
#endif

tClassImplementation* record() { return recordPlace; }
}  // namespace

const tClassImplementation* classRecord() { return recordPlace != nullptr ? recordPlace : ownRecord(); }

bool isStringPackClassID(const unsigned long* classID) {
    return classID == &tCppEnglishStringPack::___classID || (classID != nullptr && classID == programClassID);
}

int initializeClassRegistration() {
    recordPlace = ownRecord();
    programClassID = nullptr;
    findProgramCopies();
    {
        // With no memory for the name the record gets the empty name.
        tNarrowString name(kStringPackClassName);
        new (record())
            tClassImplementation(name, createStringPack, destroyStringPack,
                                 programClassID != nullptr ? programClassID : &tCppEnglishStringPack::___classID);
        recordRemoved = false;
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
    if (own.getImplementation() == nullptr && status >= 0) own.setImplementation(classRecord());
    return own;
}

const tClass tCppEnglishStringPack::staticGetClass(long&) { return tClass(classRecord(), nullptr); }

}  // namespace nZYNVEXA100
