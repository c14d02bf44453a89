// The status object of the string-resource operations: a signed code
// (negative an error, 0 success, positive a warning) and where it was set.
#ifndef ZYNVORNU_TSTATUS2_H
#define ZYNVORNU_TSTATUS2_H

#include <zynvornu/zynvornuExport.h>

#include <stdint.h>

namespace nZYNVORN100 {

// Describes a status in words; the status library only passes it on.
class iStatus2Description;

class ZYNVORNU_API tStatus2 {
public:
    enum { kComponentCapacity = 32, kFileCapacity = 96 };

    tStatus2();
    explicit tStatus2(int32_t code);

    int32_t getCode() const { return _code; }
    bool isFatal() const { return _code < 0; }
    bool isNotFatal() const { return _code >= 0; }

    // Folds `code` into the status by the merge rule (0 takes anything, a
    // warning only an error, an error stays) and, when it is taken, records
    // it with its origin through _allocateImplementationObject. In line: a
    // caller tests the rule itself and calls only that operation.
    void setCode(int32_t code, const char* component, const char* file, int32_t line,
                 iStatus2Description* description = nullptr) {
        if (_code == 0 || (_code > 0 && code < 0))
            _allocateImplementationObject(code, component, file, line, description);
    }

    // Records `code` with its origin, unconditionally. Returns 1 when the
    // origin was kept whole, 0 when a text had to be shortened to fit. The
    // origin is held inside the status, so recording it never allocates.
    int32_t _allocateImplementationObject(int32_t code, const char* component, const char* file, int32_t line,
                                          iStatus2Description* description);

    // Origin of the code: empty texts and line 0 when nothing recorded one.
    const char* getComponent() const { return _component; }
    const char* getFile() const { return _file; }
    int32_t getLine() const { return _line; }
    iStatus2Description* getDescription() const { return _description; }

    // Back to 0 with no origin.
    void clear();

private:
    int32_t _code;
    int32_t _line;
    iStatus2Description* _description;
    char _component[kComponentCapacity];
    char _file[kFileCapacity];
};

}  // namespace nZYNVORN100

#endif
