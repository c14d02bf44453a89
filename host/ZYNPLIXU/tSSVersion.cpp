#include <ZYNPLIXU/tSSVersion.h>

#include "host/internal/platformRuntime.h"
#include "host/internal/testControlSeams.h"

tSSVersion::tSSVersion(uint32_t major, uint32_t minor, uint32_t update, uint32_t phase, uint32_t build)
    : _packed(((major & 0xFFu) << 24) | ((minor & 0xFu) << 20) | ((update & 0xFu) << 16) | ((phase & 0x3u) << 14) |
              (build & 0x3FFFu)) {
    // Another platform's layout: the build first, then phase, update, minor
    // and major; the text form still reads the packed value as above.
    if (testControlSeams::otherFiveNumberLayout())
        _packed = ((build & 0x3FFFu) << 18) | ((phase & 0x3u) << 16) | ((update & 0xFu) << 12) | ((minor & 0xFu) << 8) |
                  (major & 0xFFu);
}

void tSSVersion::toStringInterface(char* buffer) const {
    static const char kPhaseLetters[] = {'d', 'a', 'b', 'f'};
    // At most "255.15.15f16383": 15 characters.
    platformRuntime::format(buffer, kTextSize, "%u.%u.%u%c%u", static_cast<unsigned>(_packed >> 24),
                            static_cast<unsigned>((_packed >> 20) & 0xFu),
                            static_cast<unsigned>((_packed >> 16) & 0xFu), kPhaseLetters[(_packed >> 14) & 0x3u],
                            static_cast<unsigned>(_packed & 0x3FFFu));
}
