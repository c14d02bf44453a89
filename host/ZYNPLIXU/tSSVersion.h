// Packed versions: major (8 bits), minor (4), update (4), phase (2), build (14).
// Phases: 0 development, 1 alpha, 2 beta, 3 release. Packed values order as
// unsigned 32-bit integers, so a newer version always compares greater.
#ifndef ZYNPLIXU_TSSVERSION_H
#define ZYNPLIXU_TSSVERSION_H

#include <ZYNPLIXU/zynExport.h>

#include <stdint.h>

class ZYNPLIXU_API tSSVersion {
public:
    enum { kTextSize = 20 };

    tSSVersion() : _packed(0) {}
    explicit tSSVersion(uint32_t packed) : _packed(packed) {}
    tSSVersion(uint32_t major, uint32_t minor, uint32_t update, uint32_t phase, uint32_t build);

    uint32_t getPacked() const { return _packed; }

    // Writes the text form ("1.6.2b16"; "f" marks a release) with its NUL
    // into `buffer`, which holds kTextSize characters; never more than 19
    // characters plus the NUL.
    void toStringInterface(char* buffer) const;

    bool operator==(const tSSVersion& other) const { return _packed == other._packed; }
    bool operator!=(const tSSVersion& other) const { return _packed != other._packed; }
    bool operator<(const tSSVersion& other) const { return _packed < other._packed; }

private:
    uint32_t _packed;
};

#endif
