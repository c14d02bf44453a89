// A value name end to end through the framework: the public three-long
// getString with kEnumValueName reaches the string pack's
// _getEnumAttributeValue, which makes a table object, asks it and releases
// it. Against GetVexaEnumValueName followed by widening into a reused text.
// The host allocator's accounting gives the allocations per call. The rows
// are also asked on 1, 2, 4 and 8 threads at once, each with its own text,
// for the requests per second of them all. Beside them, the same request of
// the resources of peerRequests.h: the hosts' own without a table object,
// and the request with one table class for every attribute, the floor of
// the string pack's.
#include "benchKeys.h"
#include "benchPack.h"

#include <zynvexau/enumLookup.h>
#include "allocationCount.h"
#include "peerRequests.h"

#include <benchmark/benchmark.h>

#include <zynquelmu/tStringResourceBase.h>

#include <algorithm>
#include <string>

namespace {

using bench::tValueKey;
using nZYNQUELM100::iStringResource;
using nZYNQUELM100::kEnumValueName;
using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

const std::vector<tValueKey>& keysOf(int64_t which) {
    return which == 0 ? bench::valueKeys() : which == 1 ? bench::valueHits() : bench::valueMisses();
}
const char* const kKeySetNames[] = {"rows+misses", "rows", "misses"};

unsigned long viaFramework(const tValueKey& key, tStatus2& status, tWideString& text) {
    const iStringResource& resource = bench::stringPack();
    return resource.getString(key.attributeID, key.value, kEnumValueName, status, text);
}

unsigned long viaExport(const tValueKey& key, tStatus2&, tWideString& text) {
    const char* name = GetVexaEnumValueName(key.attributeID, key.value);
    if (name == nullptr || *name == '\0') return 0;
    text.appendAscii(name);
    return 1;
}

// The same host request to the resources of peerRequests.h, each in a
// shared library of its own: the hosts' own request without a table object,
// the same with a block taken and given back, and the request with one
// table class for every attribute.
template <const iStringResource& (*Resource)()>
unsigned long viaPeer(const tValueKey& key, tStatus2& status, tWideString& text) {
    return Resource().getString(key.attributeID, key.value, kEnumValueName, status, text);
}

// Arguments: the key set (0 rows and misses, 1 rows, 2 misses) and the
// order (benchKeys.h).
template <class Ask>
void runEnumValueName(benchmark::State& state, Ask ask) {
    const std::vector<tValueKey>& set = keysOf(state.range(0));
    state.SetLabel(std::string(kKeySetNames[state.range(0)]) + ", " + bench::orderName(state.range(1)));
    tStatus2 status;
    tWideString text;
    // Both ways must give the same text for every key; this pass also sizes
    // the reused text for the longest name.
    for (const tValueKey& key : set) {
        tWideString expected;
        text.clear();
        unsigned long result = ask(key, status, text);
        unsigned long wanted = viaExport(key, status, expected);
        if (result != wanted || text.length() != expected.length() ||
            (wanted != 0 && !std::equal(text.data(), text.data() + text.length(), expected.data()))) {
            state.SkipWithError("the framework and the export disagree");
            return;
        }
    }
    bench::tKeys<tValueKey> keys(set, state.range(1));
    // Each thread starts at a place of its own in the keys.
    std::size_t i =
        keys.size() * static_cast<std::size_t>(state.thread_index()) / static_cast<std::size_t>(state.threads());
    bench::tAllocationCount count;
    for (auto _ : state) {
        text.clear();
        benchmark::DoNotOptimize(ask(keys.at(i), status, text));
        benchmark::ClobberMemory();
        if (++i == keys.size()) {
            i = 0;
            keys.next(state);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // The allocator's counts are the process's: per call only on one thread.
    if (state.threads() == 1) count.report(state);
    if (status.getCode() != 0) state.SkipWithError("the status changed");
}

void EnumValueName_Framework(benchmark::State& state) { runEnumValueName(state, viaFramework); }
void EnumValueName_ExportAndWiden(benchmark::State& state) { runEnumValueName(state, viaExport); }
void EnumValueName_HostWithoutTable(benchmark::State& state) { runEnumValueName(state, viaPeer<peerHostWithoutTable>); }
void EnumValueName_HostWithBlock(benchmark::State& state) { runEnumValueName(state, viaPeer<peerHostWithBlock>); }
void EnumValueName_OneClassTable(benchmark::State& state) { runEnumValueName(state, viaPeer<peerOneClassTable>); }

}  // namespace

BENCHMARK(EnumValueName_Framework)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueName_ExportAndWiden)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueName_OneClassTable)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueName_HostWithoutTable)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueName_HostWithBlock)->ArgsProduct({{1}, {bench::kRepeated, bench::kWalk}});
// On 1 to 8 threads, rows in the repeated order (each thread's own start in
// it): requests per second of them all. The hosts' own request and the one
// table class on as many threads bound how far the string pack's can scale.
BENCHMARK(EnumValueName_Framework)
    ->Name("EnumValueName_FrameworkThreads")
    ->Args({1, bench::kRepeated})
    ->ThreadRange(1, 8)
    ->UseRealTime();
BENCHMARK(EnumValueName_ExportAndWiden)
    ->Name("EnumValueName_ExportAndWidenThreads")
    ->Args({1, bench::kRepeated})
    ->ThreadRange(1, 8)
    ->UseRealTime();
BENCHMARK(EnumValueName_HostWithoutTable)
    ->Name("EnumValueName_HostWithoutTableThreads")
    ->Args({1, bench::kRepeated})
    ->ThreadRange(1, 8)
    ->UseRealTime();
BENCHMARK(EnumValueName_OneClassTable)
    ->Name("EnumValueName_OneClassTableThreads")
    ->Args({1, bench::kRepeated})
    ->ThreadRange(1, 8)
    ->UseRealTime();
