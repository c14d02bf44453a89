// The framework's string of 16-bit code units. It never fails loudly: an
// operation that cannot get memory leaves the string as it was and sets the
// allocation-failure mark, which nothing but clearAllocationFailure resets.
#ifndef ZYNQUELMU_TWIDESTRING_H
#define ZYNQUELMU_TWIDESTRING_H

#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/memory.h>
#include <zynquelmu/zynquelmuExport.h>

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace nZYNQUELM100 {

typedef uint16_t tCodeUnit;

// Exported member by member: the destructor and the append of another
// string are in line here, so that a caller takes nothing for them from the
// library but the allocator and memmove.
class tWideString {
public:
    // Longest string: a longer one halts the process through _ssHalt.
    enum : size_t { kMaximumLength = 2147483646u };

    ZYNQUELMU_API tWideString();
    ZYNQUELMU_API explicit tWideString(const char* ascii);  // widened code unit by code unit
    ZYNQUELMU_API tWideString(const tWideString& other);
    ZYNQUELMU_API tWideString(tWideString&& other) noexcept;
    ZYNQUELMU_API tWideString& operator=(const tWideString& other);
    ZYNQUELMU_API tWideString& operator=(tWideString&& other) noexcept;
    ~tWideString() { _memDelete(_buffer); }

    // Appends the code units [begin, end).
    ZYNQUELMU_API tWideString& append(const tCodeUnit* begin, const tCodeUnit* end);
    inline tWideString& append(const tWideString& other);
    // Appends an 8-bit text, widened.
    ZYNQUELMU_API tWideString& appendAscii(const char* text);
    ZYNQUELMU_API tWideString& appendAscii(const char* text, size_t length);

    const tCodeUnit* data() const { return _buffer; }  // null while empty
    size_t length() const { return _length; }
    bool isEmpty() const { return _length == 0; }
    tCodeUnit operator[](size_t index) const { return _buffer[index]; }

    bool hasAllocationFailed() const { return _allocationFailed; }
    void markAllocationFailure() { _allocationFailed = true; }
    void clearAllocationFailure() { _allocationFailed = false; }

    // Writes the string narrowed to 8 bits (code units above 0xFF become
    // '?'), cut to `size` with a NUL; returns the full length.
    ZYNQUELMU_API size_t toAscii(char* buffer, size_t size) const;

    ZYNQUELMU_API bool operator==(const char* ascii) const;
    ZYNQUELMU_API void clear();

private:
    // Makes room for `extra` more code units; false when memory ran out.
    inline bool reserveFor(size_t extra);

    tCodeUnit* _buffer;
    size_t _length;
    size_t _capacity;
    bool _allocationFailed;
};

inline bool tWideString::reserveFor(size_t extra) {
    if (extra > kMaximumLength - _length) _ssHalt();
    size_t needed = _length + extra;
    if (needed <= _capacity) return true;
    // Doubled, so that a string grown by many appends is copied a bounded
    // number of times; but at least what is needed (without a loop to get
    // there), and 16 units at the least.
    size_t capacity = _capacity > kMaximumLength / 2 ? kMaximumLength : _capacity * 2;
    if (capacity < needed) capacity = needed;
    if (capacity < 16) capacity = 16;
    size_t bytes = (capacity + 1) * sizeof(tCodeUnit);
    if (bytes > 0xFFFFFFFFu) return false;  // beyond what one block can hold here
    tCodeUnit* buffer = static_cast<tCodeUnit*>(_memNewUsingCRT(static_cast<unsigned long>(bytes), 0, nullptr));
    if (buffer == nullptr) {
        _allocationFailed = true;
        return false;
    }
    if (_length != 0) memmove(buffer, _buffer, _length * sizeof(tCodeUnit));
    buffer[_length] = 0;
    if (_buffer != nullptr) _memDelete(_buffer);
    _buffer = buffer;
    _capacity = capacity;
    return true;
}

inline tWideString& tWideString::append(const tWideString& other) {
    // Read after the growth: a string appended to itself is read from its
    // grown buffer, which holds the same units.
    size_t count = other._length;
    if (count == 0 || !reserveFor(count)) return *this;
    memmove(_buffer + _length, other._buffer, count * sizeof(tCodeUnit));
    _length += count;
    _buffer[_length] = 0;
    return *this;
}

}  // namespace nZYNQUELM100

#endif
