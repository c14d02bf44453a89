// The framework's string of 16-bit code units. It never fails loudly: an
// operation that cannot get memory leaves the string as it was and sets the
// allocation-failure mark, which nothing but clearAllocationFailure resets.
#ifndef ZYNQUELMU_TWIDESTRING_H
#define ZYNQUELMU_TWIDESTRING_H

#include <zynquelmu/zynquelmuExport.h>

#include <stddef.h>
#include <stdint.h>

namespace nZYNQUELM100 {

typedef uint16_t tCodeUnit;

class ZYNQUELMU_API tWideString {
public:
    // Longest string: a longer one halts the process through _ssHalt.
    enum : size_t { kMaximumLength = 2147483646u };

    tWideString();
    explicit tWideString(const char* ascii);  // widened code unit by code unit
    tWideString(const tWideString& other);
    tWideString(tWideString&& other) noexcept;
    tWideString& operator=(const tWideString& other);
    tWideString& operator=(tWideString&& other) noexcept;
    ~tWideString();

    // Appends the code units [begin, end).
    tWideString& append(const tCodeUnit* begin, const tCodeUnit* end);
    tWideString& append(const tWideString& other);
    // Appends an 8-bit text, widened.
    tWideString& appendAscii(const char* text);
    tWideString& appendAscii(const char* text, size_t length);

    const tCodeUnit* data() const { return _buffer; }  // null while empty
    size_t length() const { return _length; }
    bool isEmpty() const { return _length == 0; }
    tCodeUnit operator[](size_t index) const { return _buffer[index]; }

    bool hasAllocationFailed() const { return _allocationFailed; }
    void markAllocationFailure() { _allocationFailed = true; }
    void clearAllocationFailure() { _allocationFailed = false; }

    // Writes the string narrowed to 8 bits (code units above 0xFF become
    // '?'), cut to `size` with a NUL; returns the full length.
    size_t toAscii(char* buffer, size_t size) const;

    bool operator==(const char* ascii) const;
    void clear();

private:
    // Makes room for `extra` more code units; false when memory ran out.
    bool reserveFor(size_t extra);

    tCodeUnit* _buffer;
    size_t _length;
    size_t _capacity;
    bool _allocationFailed;
};

}  // namespace nZYNQUELM100

#endif
