// The frame of the consumers that make a string pack by name through the
// broker and then use one part of the library's C++ interface on it: `use`
// takes the object and its status, prints what it found and returns whether
// that was right. The program's exit status says whether it was, and the
// object was destroyed without error.
#ifndef CONSUMERS_STRINGPACKBYNAME_H
#define CONSUMERS_STRINGPACKBYNAME_H

#include <zynkeshu/tObject.h>

#include <cstdio>

template <class tUse>
int withStringPackByName(tUse use) {
    long status = 0;
    nZYNKESH100::tObject* object = nZYNKESH100::createObject("nZYNVEXA100::tCppEnglishStringPack", status);
    if (object == nullptr) {
        std::printf("no string pack (status %ld)\n", status);
        return 1;
    }
    const bool right = use(object, status);
    nZYNKESH100::destroyObject(object, status);
    return right && status == 0 ? 0 : 1;
}

#endif
