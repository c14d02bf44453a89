// Two copies of the library in one process, as when two plug-ins each carry
// their own: this program is linked with the library and loads a
// byte-identical copy of it from another folder. Each copy must build its
// own class record with its own class ID, so that the broker's list stays
// sound while the copy comes and goes, and a copy whose load loses memory
// must leave nothing of itself in the broker once it is unloaded.
#include <zynvexau/stringPackClass.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include "testing/plixTesting.h"
#include <zynkeshu/tObject.h>
#include <zynquelmu/tStringResourceBase.h>

#include "support/wideText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

using nZYNKESH100::tClassImplementation;
using nZYNKESH100::tObject;
using nZYNQUELM100::tStringResourceBase;
using nZYNQUELM100::tWideString;
using nZYNVEXA100::tCppEnglishStringPack;

namespace {

#if defined(_WIN32)
// The copy lies in libraryCopy/, a sibling of this program's folder.
std::string copyPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.erase(folder.find_last_of("\\/"));
    return folder + "\\..\\libraryCopy\\zynvexau.dll";
}
// One way to load a copy on Windows.
const int kOpenModes[] = {0};
void* openCopy(int = 0) { return reinterpret_cast<void*>(LoadLibraryA(copyPath().c_str())); }
void* symbol(void* copy, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(copy), name));
}
bool closeCopy(void* copy) { return FreeLibrary(static_cast<HMODULE>(copy)) != 0; }
#else
// A copy's symbols kept to itself, or added to the process's global scope
// after the linked copy's.
const int kOpenModes[] = {RTLD_NOW | RTLD_LOCAL, RTLD_NOW | RTLD_GLOBAL};
void* openCopy(int mode = RTLD_NOW | RTLD_LOCAL) { return dlopen(ZYNVEXAU_LIBRARY_COPY, mode); }
void* symbol(void* copy, const char* name) { return dlsym(copy, name); }
bool closeCopy(void* copy) { return dlclose(copy) == 0; }
#endif

const char kRecordSymbol[] = "_ZN11nZYNVEXA10021tCppEnglishStringPack24___myClassImplementationE";
const char kClassIDSymbol[] = "_ZN11nZYNVEXA10021tCppEnglishStringPack10___classIDE";
const char* const kOtherNames[] = {"nZYNVEXA100::tNoSuchClass", "", "nZYNVEXA100::tCppEnglishStringPac"};

const tClassImplementation* linkedRecord() { return &tCppEnglishStringPack::___myClassImplementation; }

// Other names are looked up through the whole list: a record linked to
// itself would never let these return, a record of an unloaded copy would
// be read after its image is gone.
void expectOtherNamesUnknown() {
    for (const char* name : kOtherNames) EXPECT_EQ(nZYNKESH100::findClass(name), nullptr) << name;
}

// Creates a string pack by name, checks that of the class IDs given it
// casts to its own record's alone, reads one property name through it and
// destroys it. The record that made it.
const tClassImplementation* createCheckAndDestroy(std::initializer_list<const unsigned long*> classIDs) {
    long status = 0;
    tObject* object = nZYNKESH100::createObject(nZYNVEXA100::getStringPackClassName(), status);
    EXPECT_EQ(status, 0);
    if (object == nullptr) {
        ADD_FAILURE() << "no string pack";
        return nullptr;
    }
    const tClassImplementation* maker = object->getTObjectClass(status).getImplementation();
    if (maker == nullptr) {
        ADD_FAILURE() << "the string pack names no record";
    } else {
        EXPECT_NE(object->___CPPKRLDynamicCast(maker->getClassID()), nullptr);
        for (const unsigned long* classID : classIDs)
            EXPECT_EQ(object->___CPPKRLDynamicCast(classID) != nullptr, classID == maker->getClassID());
    }
    auto* pack =
        static_cast<const tStringResourceBase*>(object->___CPPKRLDynamicCast(&tStringResourceBase::___classID));
    EXPECT_NE(pack, nullptr);
    if (pack != nullptr) {
        nZYNVORN100::tStatus2 textStatus;
        tWideString text;
        EXPECT_EQ(pack->getString(nZYNQUELM100::kPropertyNameTableID, 4244, textStatus, text), 1u);
        EXPECT_EQ(narrow(text), "CZynVordaAIChannel.VoltageUnits");
    }
    nZYNKESH100::destroyObject(object, status);
    EXPECT_EQ(status, 0);
    return maker;
}

// The linked copy alone: its record under the class name, and string packs
// of its own class.
void expectLinkedCopyAlone() {
    EXPECT_EQ(nZYNKESH100::findClass(nZYNVEXA100::getStringPackClassName()), linkedRecord());
    expectOtherNamesUnknown();
    EXPECT_EQ(createCheckAndDestroy({&tCppEnglishStringPack::___classID}), linkedRecord());
}

// Loads the copy beside the linked one, checks both records and class IDs
// and a string pack of each, and unloads it.
void expectEachCopyItsOwn(int mode) {
    expectLinkedCopyAlone();
    void* copy = openCopy(mode);
    ASSERT_NE(copy, nullptr);
    auto* copyRecord = static_cast<const tClassImplementation*>(symbol(copy, kRecordSymbol));
    auto* copyClassID = static_cast<const unsigned long*>(symbol(copy, kClassIDSymbol));
    ASSERT_NE(copyRecord, nullptr);
    ASSERT_NE(copyClassID, nullptr);
    EXPECT_NE(copyRecord, linkedRecord());
    EXPECT_NE(copyClassID, &tCppEnglishStringPack::___classID);
    EXPECT_EQ(copyRecord->getClassID(), copyClassID);
    EXPECT_EQ(linkedRecord()->getClassID(), &tCppEnglishStringPack::___classID);
    EXPECT_STREQ(copyRecord->getName(), nZYNVEXA100::getStringPackClassName());
    EXPECT_STREQ(linkedRecord()->getName(), nZYNVEXA100::getStringPackClassName());

    expectOtherNamesUnknown();
    const tClassImplementation* maker = createCheckAndDestroy({&tCppEnglishStringPack::___classID, copyClassID});
    EXPECT_TRUE(maker == copyRecord || maker == linkedRecord());

    ASSERT_TRUE(closeCopy(copy));
    expectLinkedCopyAlone();
}

TEST(LibraryCopy, EachCopyHasItsOwnRecordAndClassID) {
    for (const int mode : kOpenModes) {
        SCOPED_TRACE("open mode " + std::to_string(mode));
        expectEachCopyItsOwn(mode);
    }
}

// The copy's load makes four allocations (the class name, the record's copy
// of it, the two exit callback nodes); each fails in turn. Whatever the copy
// loses, once it is unloaded the broker holds the linked copy's record
// alone, and nothing of the copy stays live.
TEST(LibraryCopy, ACopyWhoseLoadRunsOutOfMemoryLeavesNothingAfterItsUnload) {
    const long liveAtStart = plixTesting::liveBlockCount();
    for (unsigned long k = 1; k <= 4; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " of the copy's load fails");
        plixTesting::failAllocationAfter(k);
        void* copy = openCopy();
        plixTesting::clearAllocationFaults();
        ASSERT_NE(copy, nullptr);
        expectOtherNamesUnknown();
        createCheckAndDestroy(
            {&tCppEnglishStringPack::___classID, static_cast<const unsigned long*>(symbol(copy, kClassIDSymbol))});
        ASSERT_TRUE(closeCopy(copy));
        expectLinkedCopyAlone();
        EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
    }
}

}  // namespace
