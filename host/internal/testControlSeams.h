// The few points where a host's testing build behaves otherwise than the
// build that is installed, each a function the host's code calls. The
// installed build defines them in <library>/withoutTestControls.cpp, doing
// what the installed library does; the testing build links
// testing/<library>/testControls.cpp (and testing/versionOverride.cpp)
// instead, where the test controls of testing/include/testing/ act. Shared
// by the hosts' sources, not installed.
#ifndef HOST_TEST_CONTROL_SEAMS_H
#define HOST_TEST_CONTROL_SEAMS_H

#include <cstddef>
#include <cstdint>

namespace nZYNQUELM100 {
class iStringTable;
class tStringResourceBase;
struct tTableRegistration;
}  // namespace nZYNQUELM100

namespace testControlSeams {

// Every host: the packed version the library reports, `builtIn` (a test
// may set another).
uint32_t installedVersion(uint32_t builtIn);

// ZYNPLIXU: whether ssprintf's text was kept by a capture instead of
// written (never).
bool capturedOutput(const char* text, std::size_t length);
// ZYNPLIXU: what plixCompareVersion answers where the range holds (0; a
// test may set a warning).
long plainCompareFinding();
// ZYNPLIXU: whether tSSVersion's five-number constructor packs in another
// platform's layout (never).
bool otherFiveNumberLayout();

// zynquelmu: `resource` is about to withdraw its table `tableID` (nothing
// to do; a test may record it).
void tableWithdrawing(const nZYNQUELM100::tStringResourceBase* resource, long tableID);
// zynquelmu: `resource` now holds the `count` registrations at `tables`, in
// registration order (0 when it ends); nothing to do, a test may keep them.
void tablesChanged(const nZYNQUELM100::tStringResourceBase* resource, const nZYNQUELM100::tTableRegistration* tables,
                   int count);

// The testing build's side: makes installedVersion answer `packed`, 0
// restoring `builtIn` (testing/versionOverride.cpp, behind each host's
// overrideVersion control).
void overrideInstalledVersion(unsigned long packed);

}  // namespace testControlSeams

#endif
