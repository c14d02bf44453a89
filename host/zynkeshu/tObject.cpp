/*
 * Keeps a linked list of class records, through which objects are created and destroyed by class
 * name or by the record they carry. A record links itself in when constructed and out when
 * destroyed. createObject finds a record by name and stamps it on the new object; destroyObject
 * reads that stamp to find the matching destroy function. One lock guards the list and is let go
 * before a create or destroy function runs.
 */
#include <zynkeshu/tObject.h>
#include "host/internal/hostLock.h"
#include "host/internal/processEnding.h"

#include <cstring>

namespace nZYNKESH100 {

namespace {
tHostLock registryLock = ZYN_HOST_LOCK_INIT;
// Initialized to a constant, so records constructed during static initialization in other sources
// find the list ready.
const tClassImplementation* registryHead = nullptr;
}  // namespace

// The registered records, newest first. Records are linked through
// themselves, so registering one never allocates.
struct tClassRegistry {
    // add and remove take this lock themselves; contains and find walk the list without it, so
    // their callers must hold it.
    static tHostLock& lock() { return registryLock; }
    static const tClassImplementation*& head() { return registryHead; }
    static void add(const tClassImplementation* record) {
        tHostLockGuard guard(lock());
        record->_next = head();
        head() = record;
    }
    static void remove(const tClassImplementation* record) {
        tHostLockGuard guard(lock());
        // Walks the links rather than the records, so the head and a middle record are unlinked
        // the same way. A record not in the list changes nothing.
        for (const tClassImplementation** link = &head(); *link != nullptr; link = &(*link)->_next) {
            if (*link == record) {
                *link = record->_next;
                return;
            }
        }
    }
    // Compares addresses only and never reads through record, which may therefore already be
    // destroyed.
    static bool contains(const tClassImplementation* record) {
        for (const tClassImplementation* at = head(); at != nullptr; at = at->_next)
            if (at == record) return true;
        return false;
    }
    // With two records of one name the newest wins. A record with an empty name, as after a failed
    // name allocation, is never matched.
    static const tClassImplementation* find(const char* name) {
        for (const tClassImplementation* at = head(); at != nullptr; at = at->_next)
            if (!at->_name.isEmpty() && std::strcmp(at->_name.c_str(), name) == 0) return at;
        return nullptr;
    }
};

// Only the address identifies the class; ___CPPKRLDynamicCast compares pointers and does not read
// the value.
const unsigned long tObject::___classID = 0;

tLibrary::tLibrary(const char* name) : _name(name), _references(1) {}
tLibrary::~tLibrary() {}
long tLibrary::addRef() { return __atomic_add_fetch(&_references, 1, __ATOMIC_SEQ_CST); }
// Only counts down and returns what is left; the library is not deleted here.
long tLibrary::release() { return __atomic_sub_fetch(&_references, 1, __ATOMIC_SEQ_CST); }
long tLibrary::getReferenceCount() const { return __atomic_load_n(&_references, __ATOMIC_SEQ_CST); }

tClass& tClass::operator=(const tClass& other) {
    if (this != &other) {
        // The new reference is taken before the old one is dropped, so when both sides share a
        // library its count goes up and back, never below where it began.
        if (other._library != nullptr) other._library->addRef();
        if (_library != nullptr) _library->release();
        _implementation = other._implementation;
        _library = other._library;
    }
    return *this;
}

tClass::~tClass() {
    if (_library != nullptr) _library->release();
}

tClassImplementation::tClassImplementation(const tNarrowString& name, tCreateFunction create, tDestroyFunction destroy,
                                           const unsigned long* classID)
    : _name(name), _create(create), _destroy(destroy), _classID(classID), _next(nullptr) {
    // The members are set by now, so a lookup in another thread sees a complete record.
    tClassRegistry::add(this);
}

// While the process ends, the thread that held the registry's lock may have
// been killed in the middle of a lookup: the record stays linked, since
// nothing looks it up any more.
tClassImplementation::~tClassImplementation() {
    if (!processIsEnding()) tClassRegistry::remove(this);
}

tObject::tObject() {}
tObject::tObject(const tObject&) {}
tObject::~tObject() {}

const void* tObject::___CPPKRLDynamicCast(const unsigned long* classID) const {
    return classID == &___classID ? this : nullptr;
}

void* tObject::___CPPKRLDynamicCast(const unsigned long* classID) { return classID == &___classID ? this : nullptr; }

// An object's class record is its identity, not its value: assignment keeps it.
tObject& tObject::operator=(const tObject&) { return *this; }

tClass& tObject::getTObjectClass(long&) const { return _class; }

const tClassImplementation* findClass(const char* className) {
    if (className == nullptr) return nullptr;
    tHostLockGuard guard(tClassRegistry::lock());
    return tClassRegistry::find(className);
}

tObject* createObject(const char* className, long& status) {
    if (status < 0 || className == nullptr) return nullptr;
    tCreateFunction create = nullptr;
    const tClassImplementation* record = nullptr;
    {
        tHostLockGuard guard(tClassRegistry::lock());
        record = tClassRegistry::find(className);
        if (record != nullptr) create = record->getCreateFunction();
    }
    if (record == nullptr) {
        status = kKeshStatusUnknownClass;
        return nullptr;
    }
    // Called without the lock, so a create function may itself look up or register classes.
    tObject* object = create(status);
    // Without this stamp destroyObject would find no record for the object and refuse it.
    if (object != nullptr) object->getTObjectClass(status).setImplementation(record);
    return object;
}

void destroyObject(tObject* object, long& status) {
    if (object == nullptr || status < 0) return;
    tDestroyFunction destroy = nullptr;
    {
        tHostLockGuard guard(tClassRegistry::lock());
        const tClassImplementation* record = object->getTObjectClass(status).getImplementation();
        // The record may have gone since the object was made, so it is looked for in the list
        // before its destroy function is read.
        if (record != nullptr && tClassRegistry::contains(record)) destroy = record->getDestroyFunction();
    }
    // Covers an object without a record, a record no longer registered and a record without a
    // destroy function; the object is left as it is.
    if (destroy == nullptr) {
        status = kKeshStatusUnknownClass;
        return;
    }
    destroy(object, status);
}

}  // namespace nZYNKESH100
