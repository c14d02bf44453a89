#include <zynquelmu/tWideString.h>
#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/memory.h>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nZYNQUELM100 {

namespace {
#if defined(__SSE2__)
// Widens the 8 bytes at `from` into the 8 code units at `to`.
inline void widenEight(tCodeUnit* to, const char* from) {
    __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
}

// Widens the 16 bytes at `from` into the 16 code units at `to`.
inline void widenSixteen(tCodeUnit* to, const char* from) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
}
#endif

// Widens `length` bytes into `to`, which does not overlap them. A loop of
// one byte a step ends at a length that differs from one text to the next,
// and so mispredicts its exit: with SSE2 a text of 8 bytes or more is
// widened in blocks instead, the last block ending at the text's end and
// overlapping the one before, so that no load or store leaves either text.
inline void widen(tCodeUnit* to, const char* from, size_t length) {
#if defined(__SSE2__)
    if (length >= 16) {
        for (size_t at = 0; at + 16 < length; at += 16) widenSixteen(to + at, from + at);
        widenSixteen(to + length - 16, from + length - 16);
        return;
    }
    if (length >= 8) {
        widenEight(to, from);
        widenEight(to + length - 8, from + length - 8);
        return;
    }
#endif
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(from);
    for (size_t i = 0; i < length; ++i) to[i] = bytes[i];
}
}  // namespace

tWideString::tWideString() : _buffer(nullptr), _length(0), _capacity(0), _allocationFailed(false) {}

tWideString::tWideString(const char* ascii) : tWideString() {
    if (ascii != nullptr) appendAscii(ascii, std::strlen(ascii));
}

tWideString::tWideString(const tWideString& other) : tWideString() {
    append(other);
    if (other._allocationFailed) _allocationFailed = true;
}

tWideString::tWideString(tWideString&& other) noexcept
    : _buffer(other._buffer),
      _length(other._length),
      _capacity(other._capacity),
      _allocationFailed(other._allocationFailed) {
    other._buffer = nullptr;
    other._length = 0;
    other._capacity = 0;
    other._allocationFailed = false;
}

tWideString& tWideString::operator=(const tWideString& other) {
    if (this != &other) {
        tWideString copy(other);
        *this = static_cast<tWideString&&>(copy);
    }
    return *this;
}

tWideString& tWideString::operator=(tWideString&& other) noexcept {
    if (this != &other) {
        _memDelete(_buffer);
        _buffer = other._buffer;
        _length = other._length;
        _capacity = other._capacity;
        _allocationFailed = other._allocationFailed;
        other._buffer = nullptr;
        other._length = 0;
        other._capacity = 0;
        other._allocationFailed = false;
    }
    return *this;
}

tWideString& tWideString::append(const tCodeUnit* begin, const tCodeUnit* end) {
    size_t count = static_cast<size_t>(end - begin);
    if (count == 0) return *this;
    // A range of this string's own units moves with the buffer when it
    // grows: kept as an offset, so that it is not read from the freed one.
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(begin);
    std::uintptr_t own = reinterpret_cast<std::uintptr_t>(_buffer);
    bool inside = _buffer != nullptr && at >= own && at < own + _length * sizeof(tCodeUnit);
    size_t offset = inside ? static_cast<size_t>(begin - _buffer) : 0;
    if (!reserveFor(count)) return *this;
    if (inside) begin = _buffer + offset;
    std::memmove(_buffer + _length, begin, count * sizeof(tCodeUnit));
    _length += count;
    _buffer[_length] = 0;
    return *this;
}

tWideString& tWideString::appendAscii(const char* text) { return appendAscii(text, std::strlen(text)); }

tWideString& tWideString::appendAscii(const char* text, size_t length) {
    if (length == 0 || !reserveFor(length)) return *this;
    tCodeUnit* to = _buffer + _length;
    widen(to, text, length);
    to[length] = 0;
    _length += length;
    return *this;
}

size_t tWideString::toAscii(char* buffer, size_t size) const {
    if (size > 0) {
        size_t copied = _length < size - 1 ? _length : size - 1;
        for (size_t i = 0; i < copied; ++i) buffer[i] = _buffer[i] <= 0xFF ? static_cast<char>(_buffer[i]) : '?';
        buffer[copied] = '\0';
    }
    return _length;
}

bool tWideString::operator==(const char* ascii) const {
    size_t length = std::strlen(ascii);
    if (length != _length) return false;
    for (size_t i = 0; i < length; ++i)
        if (_buffer[i] != static_cast<unsigned char>(ascii[i])) return false;
    return true;
}

void tWideString::clear() {
    _length = 0;
    if (_buffer != nullptr) _buffer[0] = 0;
}

}  // namespace nZYNQUELM100
