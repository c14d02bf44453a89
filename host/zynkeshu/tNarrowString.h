// The broker's string of 8-bit characters. It never fails loudly: when its
// buffer cannot be had it stays empty and carries the allocation-failure mark.
#ifndef ZYNKESHU_TNARROWSTRING_H
#define ZYNKESHU_TNARROWSTRING_H

#include <ZYNPLIXU/memory.h>
#include <zynkeshu/zynkeshuExport.h>

#include <stddef.h>
#include <string.h>

namespace nZYNKESH100 {

// Exported member by member: the string built from a text and its end are
// in line here, so that a caller takes nothing for them from the library
// but the allocator, strlen and memmove.
class tNarrowString {
public:
    ZYNKESHU_API tNarrowString();
    inline tNarrowString(const char* text);  // null counts as the empty text
    ZYNKESHU_API tNarrowString(const tNarrowString& other);
    ZYNKESHU_API tNarrowString& operator=(const tNarrowString& other);
    ~tNarrowString() { _memDelete(_buffer); }

    const char* c_str() const { return _buffer != nullptr ? _buffer : ""; }
    size_t length() const { return _length; }
    bool isEmpty() const { return _length == 0; }
    bool hasAllocationFailed() const { return _allocationFailed; }

private:
    ZYNKESHU_API void assign(const char* text, size_t length);

    char* _buffer;
    size_t _length;
    bool _allocationFailed;
};

// The buffer from the allocator, the text copied in with memmove; when the
// buffer cannot be had, the string stays empty and carries the mark.
inline tNarrowString::tNarrowString(const char* text) : _buffer(nullptr), _length(0), _allocationFailed(false) {
    const size_t length = text != nullptr ? strlen(text) : 0;
    if (length == 0) return;
    char* buffer = static_cast<char*>(_memNewUsingCRT(static_cast<unsigned long>(length + 1), 0, nullptr));
    if (buffer == nullptr) {
        _allocationFailed = true;
        return;
    }
    memmove(buffer, text, length);
    buffer[length] = '\0';
    _buffer = buffer;
    _length = length;
}

}  // namespace nZYNKESH100

#endif
