// The object broker's two functions a program finds by name when it loads
// the broker itself rather than linking it: their types and export names.
#ifndef ZYNVEXAU_TESTS_BROKEREXPORTS_H
#define ZYNVEXAU_TESTS_BROKEREXPORTS_H

namespace support {

struct tBrokerObject;
typedef tBrokerObject* (*tCreateObject)(const char* className, long& status);
typedef void (*tDestroyObject)(tBrokerObject* object, long& status);

// nZYNKESH100::createObject(const char*, long&) and
// nZYNKESH100::destroyObject(nZYNKESH100::tObject*, long&), in the C++ ABI
// the broker was built in: a long& is a pointer to the caller in either.
#if defined(ZYNVEXAU_PLATFORM_ABI_NAMES)
constexpr char kCreateObjectExport[] = "?createObject@nZYNKESH100@@YAPAVtObject@1@PBDAAJ@Z";
constexpr char kDestroyObjectExport[] = "?destroyObject@nZYNKESH100@@YAXPAVtObject@1@AAJ@Z";
#else
constexpr char kCreateObjectExport[] = "_ZN11nZYNKESH10012createObjectEPKcRl";
constexpr char kDestroyObjectExport[] = "_ZN11nZYNKESH10013destroyObjectEPNS_7tObjectERl";
#endif

// The name the string pack's class is registered under.
constexpr char kStringPackClassName[] = "nZYNVEXA100::tCppEnglishStringPack";

}  // namespace support

#endif
