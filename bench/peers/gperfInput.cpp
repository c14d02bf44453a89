// Writes gperf's input for the enum type names, as the library lists them:
// a keyword per name with its attribute ID.
#include "peerRows.h"

#include <cstdio>

int main() {
    std::printf(
        "%%language=C++\n%%struct-type\n%%readonly-tables\n%%compare-lengths\n"
        "%%define class-name tGperfTypeNames\n%%define lookup-function-name find\n%%define initializer-suffix ,0\n"
        "struct tGperfTypeName { const char* name; int attributeID; };\n%%%%\n");
    peer::eachTypeName(
        [](const char* name, int32_t attribute) { std::printf("%s, %d\n", name, static_cast<int>(attribute)); });
    return 0;
}
