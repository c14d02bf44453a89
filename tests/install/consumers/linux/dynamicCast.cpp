// A consumer whose only use of the string pack library is its class's type
// information: dynamic_cast and typeid.
#include <zynvexau/tCppEnglishStringPack.h>

#include "stringPackByName.h"

#include <typeinfo>

int main() {
    return withStringPackByName([](nZYNKESH100::tObject* object, long&) {
        auto* pack = dynamic_cast<nZYNVEXA100::tCppEnglishStringPack*>(object);
        const bool same = typeid(*object) == typeid(nZYNVEXA100::tCppEnglishStringPack);
        std::printf("dynamic_cast %s, typeid %s\n", pack != nullptr ? "found" : "null", same ? "equal" : "differs");
        return pack != nullptr && same;
    });
}
