/*
 * Copies and assigns strings that own their buffer, with assign doing the work for both the copy
 * constructor and the assignment operator. An empty string holds no buffer.
 */
#include <zynkeshu/tNarrowString.h>
#include <ZYNPLIXU/memory.h>

#include <cstring>

namespace nZYNKESH100 {

tNarrowString::tNarrowString() : _buffer(nullptr), _length(0), _allocationFailed(false) {}

tNarrowString::tNarrowString(const tNarrowString& other) : tNarrowString() {
    assign(other.c_str(), other._length);
    // A source whose allocation failed is empty, so without its mark the copy would pass for a
    // plain empty string.
    if (other._allocationFailed) _allocationFailed = true;
}

tNarrowString& tNarrowString::operator=(const tNarrowString& other) {
    if (this != &other) {
        assign(other.c_str(), other._length);
        if (other._allocationFailed) _allocationFailed = true;
    }
    return *this;
}

void tNarrowString::assign(const char* text, size_t length) {
    if (length == 0) {
        _memDelete(_buffer);
        _buffer = nullptr;
        _length = 0;
        return;
    }
    char* buffer = static_cast<char*>(_memNewUsingCRT(static_cast<unsigned long>(length + 1), 0, nullptr));
    if (buffer == nullptr) {
        // Leaves the string empty, as documented, rather than half-assigned.
        _memDelete(_buffer);
        _buffer = nullptr;
        _length = 0;
        _allocationFailed = true;
        return;
    }
    // The old buffer is freed only after this copy, so text may point into it.
    std::memmove(buffer, text, length);
    buffer[length] = '\0';
    _memDelete(_buffer);
    _buffer = buffer;
    _length = length;
}

}  // namespace nZYNKESH100
