// The version functions each host library of the family declares in its own
// namespace, with its own export macro `api`:
//   getCurrentVersion(status), getOldestCompatibleVersion(status): the
//     library's version range (the status is neither read nor written);
//   compareVersion(upper, lower, status, component): merges into `status`
//     whether the library's version lies in [lower, upper]: -50000 for an
//     empty range, -50253 when the library is newer than `upper`, -50252 when
//     it is older than `lower`. Does nothing when the status already holds an
//     error; prints a message when the result is one. `component` names the
//     caller, or is null.
// The stand-in hosts' own: their headers declare the functions through it.
#ifndef ZYNPLIXU_COMPONENTVERSION_H
#define ZYNPLIXU_COMPONENTVERSION_H

#include <ZYNPLIXU/tSSVersion.h>

#define ZYN_COMPONENT_VERSION_FUNCTIONS(api)                 \
    api tSSVersion getCurrentVersion(long& status);          \
    api tSSVersion getOldestCompatibleVersion(long& status); \
    api void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component);

#endif
