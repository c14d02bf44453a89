// How a program names the string pack's class to the object broker.
#ifndef ZYNVEXAU_STRINGPACKCLASS_H
#define ZYNVEXAU_STRINGPACKCLASS_H

#include <zynvexau/zynvexauExport.h>

namespace nZYNVEXA100 {

// "nZYNVEXA100::tCppEnglishStringPack", the name under which this library
// registers the string pack class with the object broker while it is
// loaded. Pass it to createObject rather than writing the name out: a
// program that calls no function of this library is linked without it
// (linkers drop an unused shared library, as with --as-needed, and on
// Windows no import of the DLL is made), so the library is never loaded and
// the broker knows no such class.
ZYNVEXAU_API const char* getStringPackClassName();

}  // namespace nZYNVEXA100

#endif
