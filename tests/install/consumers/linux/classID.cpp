// A consumer whose only use of the string pack library is the address of
// its class ID, with which it casts a string pack made by name.
#include <zynkeshu/tObject.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include <cstdio>

int main() {
    long status = 0;
    nZYNKESH100::tObject* object = nZYNKESH100::createObject("nZYNVEXA100::tCppEnglishStringPack", status);
    if (object == nullptr) {
        std::printf("no string pack (status %ld)\n", status);
        return 1;
    }
    const unsigned long* classID = &nZYNVEXA100::tCppEnglishStringPack::___classID;
    const void* part = object->___CPPKRLDynamicCast(classID);
    const bool recordAgrees = object->getTObjectClass(status).getImplementation() != nullptr &&
                              object->getTObjectClass(status).getImplementation()->getClassID() == classID;
    std::printf("cast by class ID %s, record %s\n", part != nullptr ? "found" : "null",
                recordAgrees ? "agrees" : "differs");
    nZYNKESH100::destroyObject(object, status);
    return part != nullptr && recordAgrees && status == 0 ? 0 : 1;
}
