// GetVexaEnumValueName against an unordered_map keyed by attribute and
// value, and against a sorted array searched by bisection, over every row of
// the catalogue and as many misses.
#include "benchKeys.h"

#include <zynvexau/enumLookup.h>
#include "testing/plixTesting.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using bench::tValueKey;

std::uint64_t packedKey(int32_t attributeID, int32_t value) {
    // Offset so that the unsigned order of the packed key is the signed
    // order of (attribute, value).
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(attributeID) ^ 0x80000000u) << 32) |
           (static_cast<std::uint32_t>(value) ^ 0x80000000u);
}

struct tMapBaseline {
    std::unordered_map<std::uint64_t, const char*> names;
    tMapBaseline() {
        names.reserve(bench::catalogRows().size());
        for (const bench::tCatalogRow& row : bench::catalogRows()) names.emplace(packedKey(row.attributeID, row.value), row.name);
    }
    const char* find(int32_t attributeID, int32_t value) const {
        auto found = names.find(packedKey(attributeID, value));
        return found != names.end() ? found->second : nullptr;
    }
};

struct tSortedBaseline {
    std::vector<std::pair<std::uint64_t, const char*>> rows;
    tSortedBaseline() {
        for (const bench::tCatalogRow& row : bench::catalogRows()) rows.emplace_back(packedKey(row.attributeID, row.value), row.name);
        std::sort(rows.begin(), rows.end());
    }
    const char* find(int32_t attributeID, int32_t value) const {
        std::uint64_t key = packedKey(attributeID, value);
        auto at = std::lower_bound(rows.begin(), rows.end(), key,
                                   [](const std::pair<std::uint64_t, const char*>& row, std::uint64_t k) { return row.first < k; });
        return at != rows.end() && at->first == key ? at->second : nullptr;
    }
};

const tMapBaseline& mapBaseline() {
    static const tMapBaseline baseline;
    return baseline;
}
const tSortedBaseline& sortedBaseline() {
    static const tSortedBaseline baseline;
    return baseline;
}

// The three must agree on every key, or the figures compare nothing.
bool answersAgree(const std::vector<tValueKey>& keys) {
    for (const tValueKey& key : keys) {
        const char* library = GetVexaEnumValueName(key.attributeID, key.value);
        if (library != mapBaseline().find(key.attributeID, key.value)) return false;
        if (library != sortedBaseline().find(key.attributeID, key.value)) return false;
    }
    return true;
}

template <class Lookup>
void runValueLookups(benchmark::State& state, const std::vector<tValueKey>& keys, Lookup lookup) {
    if (!answersAgree(keys)) {
        state.SkipWithError("the library and the baselines disagree");
        return;
    }
    std::size_t i = 0;
    unsigned long allocationsBefore = plixTesting::allocationCount();
    for (auto _ : state) {
        const tValueKey& key = keys[i];
        benchmark::DoNotOptimize(lookup(key.attributeID, key.value));
        if (++i == keys.size()) i = 0;
    }
    state.counters["allocs/call"] = benchmark::Counter(
        static_cast<double>(plixTesting::allocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
    state.counters["keys"] = static_cast<double>(keys.size());
}

const std::vector<tValueKey>& keysOf(int which) {
    return which == 0 ? bench::valueKeys() : which == 1 ? bench::valueHits() : bench::valueMisses();
}
const char* const kKeySetNames[] = {"rows+misses", "rows", "misses"};

void EnumValue_Library(benchmark::State& state) {
    state.SetLabel(kKeySetNames[state.range(0)]);
    runValueLookups(state, keysOf(static_cast<int>(state.range(0))),
                    [](int32_t attribute, int32_t value) { return GetVexaEnumValueName(attribute, value); });
}
void EnumValue_UnorderedMap(benchmark::State& state) {
    state.SetLabel(kKeySetNames[state.range(0)]);
    const tMapBaseline& baseline = mapBaseline();
    runValueLookups(state, keysOf(static_cast<int>(state.range(0))),
                    [&baseline](int32_t attribute, int32_t value) { return baseline.find(attribute, value); });
}
void EnumValue_SortedArray(benchmark::State& state) {
    state.SetLabel(kKeySetNames[state.range(0)]);
    const tSortedBaseline& baseline = sortedBaseline();
    runValueLookups(state, keysOf(static_cast<int>(state.range(0))),
                    [&baseline](int32_t attribute, int32_t value) { return baseline.find(attribute, value); });
}

// What any call of an out-of-line function costs in this loop: a call
// through a pointer to a function that answers at once. No lookup can take
// less.
__attribute__((noinline)) const char* answerNothing(int32_t attributeID, int32_t value) {
    benchmark::DoNotOptimize(attributeID);
    benchmark::DoNotOptimize(value);
    return nullptr;
}
const char* (*volatile answerNothingThrough)(int32_t, int32_t) = answerNothing;

void EnumValue_CallFloor(benchmark::State& state) {
    state.SetLabel(kKeySetNames[0]);
    const char* (*call)(int32_t, int32_t) = answerNothingThrough;
    std::size_t i = 0;
    const std::vector<tValueKey>& keys = keysOf(0);
    for (auto _ : state) {
        const tValueKey& key = keys[i];
        benchmark::DoNotOptimize(call(key.attributeID, key.value));
        if (++i == keys.size()) i = 0;
    }
}

}  // namespace

BENCHMARK(EnumValue_Library)->DenseRange(0, 2);
BENCHMARK(EnumValue_UnorderedMap)->DenseRange(0, 2);
BENCHMARK(EnumValue_SortedArray)->DenseRange(0, 2);
BENCHMARK(EnumValue_CallFloor);
