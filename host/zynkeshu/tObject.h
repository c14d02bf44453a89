// The broker's object model: every object it serves is a tObject, names its
// class through a tClass, and a class is described to the broker by a
// tClassImplementation.
#ifndef ZYNKESHU_TOBJECT_H
#define ZYNKESHU_TOBJECT_H

#include <zynkeshu/tNarrowString.h>

namespace nZYNKESH100 {

class tObject;
class tClassImplementation;

// A library that serves classes, with a reference count.
class ZYNKESHU_API tLibrary {
public:
    explicit tLibrary(const char* name);
    ~tLibrary();
    long addRef();   // the new count
    long release();  // the new count; the library is not deleted here
    long getReferenceCount() const;
    const char* getName() const { return _name.c_str(); }

private:
    tLibrary(const tLibrary&) = delete;
    tLibrary& operator=(const tLibrary&) = delete;
    tNarrowString _name;
    volatile long _references;
};

// Names a class: its implementation record and the library that serves it,
// either of which may be null. A copy holds a reference on the library.
class ZYNKESHU_API tClass {
public:
    tClass() : _implementation(nullptr), _library(nullptr) {}
    // In line, so that a copy made by a caller is the caller's code, which
    // needs of this library addRef alone.
    tClass(const tClassImplementation* implementation, tLibrary* library)
        : _implementation(implementation), _library(library) {
        if (_library != nullptr) _library->addRef();
    }
    tClass(const tClass& other) : tClass(other._implementation, other._library) {}
    tClass& operator=(const tClass& other);
    ~tClass();

    const tClassImplementation* getImplementation() const { return _implementation; }
    tLibrary* getLibrary() const { return _library; }
    void setImplementation(const tClassImplementation* implementation) { _implementation = implementation; }

private:
    const tClassImplementation* _implementation;
    tLibrary* _library;
};

typedef tObject* (*tCreateFunction)(long& status);
typedef void (*tDestroyFunction)(tObject* object, long& status);

// A class registration record: while it exists the broker creates objects of
// its name through `create` and destroys them through `destroy`.
class ZYNKESHU_API tClassImplementation {
public:
    tClassImplementation(const tNarrowString& name, tCreateFunction create, tDestroyFunction destroy,
                         const unsigned long* classID);
    ~tClassImplementation();

    const char* getName() const { return _name.c_str(); }
    tCreateFunction getCreateFunction() const { return _create; }
    tDestroyFunction getDestroyFunction() const { return _destroy; }
    const unsigned long* getClassID() const { return _classID; }

private:
    friend struct tClassRegistry;
    tClassImplementation(const tClassImplementation&) = delete;
    tClassImplementation& operator=(const tClassImplementation&) = delete;

    tNarrowString _name;  // the record's own copy
    tCreateFunction _create;
    tDestroyFunction _destroy;
    const unsigned long* _classID;
    mutable const tClassImplementation* _next;  // the broker's list of records
};

class ZYNKESHU_API tObject {
public:
    tObject();
    tObject(const tObject& other);

    // The slots in this order: the const cast, the other cast, getClass,
    // ___KESHGetTObject, the destructor, the assignment. The platform's C++
    // ABI (_MSC_VER) groups overloads in the reverse of their declaration
    // order, so there the two casts are declared the other way round.
#if defined(_MSC_VER)
    virtual void* ___CPPKRLDynamicCast(const unsigned long* classID);
    virtual const void* ___CPPKRLDynamicCast(const unsigned long* classID) const;
#else
    virtual const void* ___CPPKRLDynamicCast(const unsigned long* classID) const;
    virtual void* ___CPPKRLDynamicCast(const unsigned long* classID);
#endif
    virtual const tClass getClass(long& status) const = 0;
    virtual tObject& ___KESHGetTObject() = 0;
    virtual ~tObject();
    virtual tObject& operator=(const tObject& other);

    // The class record that the object keeps; the broker fills it in when it
    // creates the object, and an object may describe itself into it.
    tClass& getTObjectClass(long& status) const;

    static const unsigned long ___classID;

private:
    mutable tClass _class;
};

// Creates an object of the registered class `className`; null when no record
// of that name exists, when `status` already holds an error, or when the
// creation function fails. The object's class record names its record.
ZYNKESHU_API tObject* createObject(const char* className, long& status);

// Destroys an object made by createObject through its record's destruction
// function. Does nothing for null or when `status` holds an error; sets
// kKeshStatusUnknownClass when the object names no record still registered.
ZYNKESHU_API void destroyObject(tObject* object, long& status);

// The record registered under `className`, or null.
ZYNKESHU_API const tClassImplementation* findClass(const char* className);

enum { kKeshStatusUnknownClass = -50351 };

}  // namespace nZYNKESH100

#endif
