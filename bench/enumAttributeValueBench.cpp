// A value name end to end through the framework: the public three-long
// getString with kEnumValueName reaches the string pack's
// _getEnumAttributeValue, which makes a table object, asks it and releases
// it. Against GetVexaEnumValueName followed by widening into a reused text.
// The host allocator's accounting gives the allocations per call. The rows
// are also asked on 1, 2, 4 and 8 threads at once, each with its own text,
// for the requests per second of them all, and so is the hosts' own request
// without a table object.
#include "benchKeys.h"
#include "benchPack.h"

#include <zynvexau/enumLookup.h>
#include "allocationCount.h"

#include <benchmark/benchmark.h>

#include <ZYNPLIXU/memory.h>
#include <zynquelmu/tStringResourceBase.h>

#include <algorithm>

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

// The same host request to a resource that answers as the string pack does
// but with no table object: the name, from the plain export, as a host wide
// string of its own (as a table's getString gives it), appended to the
// text. What the request costs in the hosts alone: the floor under the
// string pack's own share. With `kBlock` it also takes a block of a table
// object's size from the host allocator and gives it back, as the string
// pack does for its table object: the floor with that allocation in it.
template <bool kBlock>
struct tWithoutTable final : nZYNQUELM100::tStringResourceBase {
    const nZYNKESH100::tClass getClass(long& status) const override { return getTObjectClass(status); }
    nZYNKESH100::tObject& ___KESHGetTObject() override { return *this; }
    unsigned long doesAttributeHaveEnumeratedValues(long) const override { return 1; }

protected:
    unsigned long _getEnumAttributeValue(long attributeID, long value, tStatus2&, tWideString& text) const override {
        void* block = nullptr;
        if (kBlock) {
            block = _memNewUsingCRT(sizeof(nZYNQUELM100::tStringTableBase), 0, nullptr);
            if (block == nullptr) return 0;
        }
        const char* found = GetVexaEnumValueName(static_cast<int32_t>(attributeID), static_cast<int32_t>(value));
        unsigned long result = 0;
        if (found != nullptr && *found != '\0') {
            const tWideString name(found);
            text.append(name);
            result = 1;
        }
        if (kBlock) _memDelete(block);
        return result;
    }
};

template <bool kBlock>
unsigned long viaHost(const tValueKey& key, tStatus2& status, tWideString& text) {
    static const tWithoutTable<kBlock> resource;
    const iStringResource& asked = resource;
    return asked.getString(key.attributeID, key.value, kEnumValueName, status, text);
}

template <class Ask>
void runEnumValueName(benchmark::State& state, Ask ask) {
    const std::vector<tValueKey>& keys = keysOf(state.range(0));
    state.SetLabel(kKeySetNames[state.range(0)]);
    tStatus2 status;
    tWideString text;
    // Both ways must give the same text for every key; this pass also sizes
    // the reused text for the longest name.
    for (const tValueKey& key : keys) {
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
    std::size_t i =
        keys.size() * static_cast<std::size_t>(state.thread_index()) / static_cast<std::size_t>(state.threads());
    bench::tAllocationCount count;
    for (auto _ : state) {
        text.clear();
        benchmark::DoNotOptimize(ask(keys[i], status, text));
        benchmark::ClobberMemory();
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // The allocator's counts are the process's: per call only on one thread.
    if (state.threads() == 1) count.report(state);
    if (status.getCode() != 0) state.SkipWithError("the status changed");
}

void EnumValueName_Framework(benchmark::State& state) { runEnumValueName(state, viaFramework); }
void EnumValueName_ExportAndWiden(benchmark::State& state) { runEnumValueName(state, viaExport); }
void EnumValueName_HostWithoutTable(benchmark::State& state) { runEnumValueName(state, viaHost<false>); }
void EnumValueName_HostWithBlock(benchmark::State& state) { runEnumValueName(state, viaHost<true>); }

}  // namespace

BENCHMARK(EnumValueName_Framework)->DenseRange(0, 2);
BENCHMARK(EnumValueName_ExportAndWiden)->DenseRange(0, 2);
BENCHMARK(EnumValueName_HostWithoutTable)->DenseRange(0, 2);
BENCHMARK(EnumValueName_HostWithBlock)->Arg(1);
BENCHMARK(EnumValueName_Framework)->Name("EnumValueName_FrameworkThreads")->Arg(1)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(EnumValueName_ExportAndWiden)
    ->Name("EnumValueName_ExportAndWidenThreads")
    ->Arg(1)
    ->ThreadRange(1, 8)
    ->UseRealTime();
// The hosts' own request on as many threads: how far the framework scales
// with no table object, the bound on the string pack's scaling.
BENCHMARK(EnumValueName_HostWithoutTable)
    ->Name("EnumValueName_HostWithoutTableThreads")
    ->Arg(1)
    ->ThreadRange(1, 8)
    ->UseRealTime();
