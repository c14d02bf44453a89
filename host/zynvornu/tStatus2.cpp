/*
 * Keeps a status code and its origin inside the object: component and file texts are copied into
 * fixed arrays, the description is held as a bare pointer.
 */
#include <zynvornu/tStatus2.h>

#include <cstring>

namespace nZYNVORN100 {

namespace {
// Copies `text` into `target`, cut to fit; true when nothing was cut.
bool copyText(char* target, std::size_t capacity, const char* text) {
    if (text == nullptr) text = "";
    std::size_t length = std::strlen(text);
    // One byte is kept for the NUL: with capacity 32, 31 characters fit whole and 32 are cut to
    // 31.
    bool whole = length < capacity;
    if (!whole) length = capacity - 1;
    std::memcpy(target, text, length);
    target[length] = '\0';
    return whole;
}
}  // namespace

tStatus2::tStatus2() : tStatus2(0) {}

tStatus2::tStatus2(int32_t code) : _code(code), _line(0), _description(nullptr) {
    _component[0] = '\0';
    _file[0] = '\0';
}

int32_t tStatus2::_allocateImplementationObject(int32_t code, const char* component, const char* file, int32_t line,
                                                iStatus2Description* description) {
    _code = code;
    _line = line;
    _description = description;
    bool whole = copyText(_component, sizeof _component, component);
    // The copy stands left of && so that a shortened component cannot skip it.
    whole = copyText(_file, sizeof _file, file) && whole;
    return whole ? 1 : 0;
}

void tStatus2::clear() { *this = tStatus2(); }

}  // namespace nZYNVORN100
