// A plug-in whose only uses of the string pack library are its data: the
// class ID, with which it casts a string pack made by name, and a row count.
#include <zynkeshu/tObject.h>
#include <zynvexau/errorReportTables.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include <cstdio>

extern "C" __attribute__((visibility("default"))) const char* pluginAnswer() {
    static char answer[128];
    long status = 0;
    nZYNKESH100::tObject* object = nZYNKESH100::createObject("nZYNVEXA100::tCppEnglishStringPack", status);
    const void* part =
        object != nullptr ? object->___CPPKRLDynamicCast(&nZYNVEXA100::tCppEnglishStringPack::___classID) : nullptr;
    std::snprintf(answer, sizeof answer, "cast by class ID %s, %u property names", part != nullptr ? "found" : "null",
                  static_cast<unsigned>(nZYNVEXA100::tPropertyNameRows::count));
    if (object != nullptr) nZYNKESH100::destroyObject(object, status);
    return answer;
}
