// The broker's string of 8-bit characters. It never fails loudly: when its
// buffer cannot be had it stays empty and carries the allocation-failure mark.
#ifndef ZYNKESHU_TNARROWSTRING_H
#define ZYNKESHU_TNARROWSTRING_H

#include <zynkeshu/zynkeshuExport.h>

#include <stddef.h>

namespace nZYNKESH100 {

class ZYNKESHU_API tNarrowString {
public:
    tNarrowString();
    tNarrowString(const char* text);  // null counts as the empty text
    tNarrowString(const tNarrowString& other);
    tNarrowString& operator=(const tNarrowString& other);
    ~tNarrowString();

    const char* c_str() const { return _buffer != nullptr ? _buffer : ""; }
    size_t length() const { return _length; }
    bool isEmpty() const { return _length == 0; }
    bool hasAllocationFailed() const { return _allocationFailed; }

private:
    void assign(const char* text, size_t length);

    char* _buffer;
    size_t _length;
    bool _allocationFailed;
};

}  // namespace nZYNKESH100

#endif
