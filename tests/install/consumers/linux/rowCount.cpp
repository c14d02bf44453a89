// A consumer whose only use of the string pack library is an exported row
// count.
#include <zynvexau/errorReportTables.h>

#include <cstdio>

int main() {
    std::printf("%u property names\n", static_cast<unsigned>(nZYNVEXA100::tPropertyNameRows::count));
    return nZYNVEXA100::tPropertyNameRows::count > 0 ? 0 : 1;
}
