// A consumer whose only use of the string pack library is its class's type
// information: dynamic_cast and typeid. The string pack is made by name
// through the broker.
#include <zynkeshu/tObject.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include <cstdio>
#include <typeinfo>

int main() {
    long status = 0;
    nZYNKESH100::tObject* object = nZYNKESH100::createObject("nZYNVEXA100::tCppEnglishStringPack", status);
    if (object == nullptr) {
        std::printf("no string pack (status %ld)\n", status);
        return 1;
    }
    auto* pack = dynamic_cast<nZYNVEXA100::tCppEnglishStringPack*>(object);
    const bool same = typeid(*object) == typeid(nZYNVEXA100::tCppEnglishStringPack);
    std::printf("dynamic_cast %s, typeid %s\n", pack != nullptr ? "found" : "null", same ? "equal" : "differs");
    nZYNKESH100::destroyObject(object, status);
    return pack != nullptr && same && status == 0 ? 0 : 1;
}
