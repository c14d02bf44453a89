// A host wide string of the bridge (packBridge.h) owned by the tool's code.
#ifndef VEXA_PACK_TEXT_H
#define VEXA_PACK_TEXT_H

#include "packBridge.h"

#include <new>
#include <string>

namespace nVexaTool {

class tPackText {
public:
    // Throws std::bad_alloc, as the tool's own allocations do, when the
    // text object itself cannot be made.
    explicit tPackText(const char* ascii = nullptr) : _text(vexaTextCreate(ascii)) {
        if (_text == nullptr) throw std::bad_alloc();
    }
    ~tPackText() { vexaTextDestroy(_text); }
    tPackText(const tPackText&) = delete;
    tPackText& operator=(const tPackText&) = delete;

    vexaText* get() { return _text; }
    const vexaText* get() const { return _text; }
    bool failed() const { return vexaTextFailed(_text) != 0; }
    void append(const tPackText& other) { vexaTextAppend(_text, other._text); }
    void appendAscii(const char* ascii) { vexaTextAppendAscii(_text, ascii); }
    std::string narrow() const {
        const size_t length = vexaTextLength(_text);
        std::string buffer(length + 1, '\0');
        vexaTextToAscii(_text, &buffer[0], buffer.size());
        buffer.resize(length);
        return buffer;
    }

private:
    vexaText* _text;
};

}  // namespace nVexaTool

#endif
