// A consumer whose only use of the string pack library is the address of
// its class ID, with which it casts a string pack made by name.
#include <zynvexau/tCppEnglishStringPack.h>

#include "stringPackByName.h"

int main() {
    return withStringPackByName([](nZYNKESH100::tObject* object, long& status) {
        const unsigned long* classID = &nZYNVEXA100::tCppEnglishStringPack::___classID;
        const void* part = object->___CPPKRLDynamicCast(classID);
        const nZYNKESH100::tClassImplementation* record = object->getTObjectClass(status).getImplementation();
        const bool recordAgrees = record != nullptr && record->getClassID() == classID;
        std::printf("cast by class ID %s, record %s\n", part != nullptr ? "found" : "null",
                    recordAgrees ? "agrees" : "differs");
        return part != nullptr && recordAgrees;
    });
}
