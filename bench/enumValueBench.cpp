// GetVexaEnumValueName against absl::flat_hash_map and std::unordered_map
// keyed by attribute and value, each in a shared library of its own and
// called the same way, over every row of the catalogue and as many misses;
// and a function that answers at once, for the floor of such a call.
//
// Two ways of asking: independent calls, where the processor may overlap
// one call with the next (throughput), and a dependent chain, where each key
// is taken from the previous answer, as for a caller that uses the answer
// before it asks again (latency). Each in both key orders (benchKeys.h):
// the arguments are the key set and the order.
#include "benchKeys.h"

#include <zynvexau/enumLookup.h>
#include "peers.h"
#include "allocationCount.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using bench::tValueKey;
using tValueLookup = const char* (*)(int32_t, int32_t);

// Every contender must give the library's answer for every key, or the
// figures compare nothing. The floor answers nothing and is not asked.
bool answersAgree(tValueLookup lookup, const std::vector<tValueKey>& keys) {
    if (lookup == peerFloorValueName) return true;
    for (const tValueKey& key : keys)
        if (lookup(key.attributeID, key.value) != GetVexaEnumValueName(key.attributeID, key.value)) return false;
    return true;
}

const std::vector<tValueKey>& keysOf(int64_t which) {
    return which == 0 ? bench::valueKeys() : which == 1 ? bench::valueHits() : bench::valueMisses();
}
const char* const kKeySetNames[] = {"rows+misses", "rows", "misses"};

template <tValueLookup Lookup>
void independentCalls(benchmark::State& state) {
    const std::vector<tValueKey>& set = keysOf(state.range(0));
    state.SetLabel(std::string(kKeySetNames[state.range(0)]) + ", " + bench::orderName(state.range(1)));
    if (!answersAgree(Lookup, set)) {
        state.SkipWithError("the contender and the library disagree");
        return;
    }
    bench::tKeys<tValueKey> keys(set, state.range(1));
    std::size_t i = 0;
    bench::tAllocationCount count;
    for (auto _ : state) {
        const tValueKey& key = keys.at(i);
        benchmark::DoNotOptimize(Lookup(key.attributeID, key.value));
        if (++i == keys.size()) {
            i = 0;
            keys.next(state);
        }
    }
    count.report(state);
}

template <tValueLookup Lookup>
void dependentChain(benchmark::State& state) {
    const std::vector<tValueKey>& set = keysOf(state.range(0));
    state.SetLabel(std::string(kKeySetNames[state.range(0)]) + ", " + bench::orderName(state.range(1)));
    if (!answersAgree(Lookup, set)) {
        state.SkipWithError("the contender and the library disagree");
        return;
    }
    bench::tKeys<tValueKey> keys(set, state.range(1));
    // Zero, but not to the compiler: the next key's position is mixed with
    // the answer, so the next load waits for it.
    std::uintptr_t zero = 0;
    benchmark::DoNotOptimize(zero);
    std::size_t i = 0;
    const char* answer = nullptr;
    for (auto _ : state) {
        if (++i == keys.size()) {
            i = 0;
            keys.next(state);
        }
        i ^= reinterpret_cast<std::uintptr_t>(answer) & zero;
        const tValueKey& key = keys.at(i);
        answer = Lookup(key.attributeID, key.value);
    }
    benchmark::DoNotOptimize(answer);
}

void EnumValue_Library(benchmark::State& state) { independentCalls<GetVexaEnumValueName>(state); }
void EnumValue_FlatHashMap(benchmark::State& state) { independentCalls<peerFlatValueName>(state); }
void EnumValue_UnorderedMap(benchmark::State& state) { independentCalls<peerUnorderedValueName>(state); }
void EnumValue_Floor(benchmark::State& state) { independentCalls<peerFloorValueName>(state); }
void EnumValueChain_Library(benchmark::State& state) { dependentChain<GetVexaEnumValueName>(state); }
void EnumValueChain_FlatHashMap(benchmark::State& state) { dependentChain<peerFlatValueName>(state); }
void EnumValueChain_UnorderedMap(benchmark::State& state) { dependentChain<peerUnorderedValueName>(state); }
void EnumValueChain_Floor(benchmark::State& state) { dependentChain<peerFloorValueName>(state); }

}  // namespace

// Arguments: the key set (0 rows and misses, 1 rows, 2 misses), the order.
BENCHMARK(EnumValue_Library)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValue_FlatHashMap)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValue_UnorderedMap)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValue_Floor)->ArgsProduct({{0}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueChain_Library)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueChain_FlatHashMap)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueChain_UnorderedMap)->ArgsProduct({{0, 1, 2}, {bench::kRepeated, bench::kWalk}});
BENCHMARK(EnumValueChain_Floor)->ArgsProduct({{0, 1}, {bench::kRepeated, bench::kWalk}});
