// GetVexaAttributeIDFromEnumType against a gperf perfect hash made from the
// type names at build time, absl::flat_hash_map and std::unordered_map over
// std::string_view, each in a shared library of its own and called the same
// way, over the 94 names and one near miss of each; independent calls and a
// dependent chain in both key orders, as for the value names. A census of the library's own
// probe counts the full string comparisons a lookup makes.
#include "benchKeys.h"

#include <zynvexau/enumLookup.h>
#include "tables/internal/enumTypeNameIndex.h"
#include "peers.h"
#include "allocationCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using tTypeLookup = int32_t (*)(const char*);

bool answersAgree(tTypeLookup lookup) {
    if (lookup == peerFloorTypeID || lookup == peerFloorStrlenTypeID) return true;
    for (const char* key : bench::typeNameKeys())
        if (lookup(key) != GetVexaAttributeIDFromEnumType(key)) return false;
    return lookup(nullptr) == 0;
}

// Full comparisons that the library's probe makes for one key: it runs the
// probe of enumTypeNameIndex.h itself, with a comparison that counts.
struct tCensus {
    std::size_t most = 0;
    std::size_t total = 0;
};

tCensus comparisonCensus() {
    tCensus census;
    for (const char* key : bench::typeNameKeys()) {
        std::size_t compared = 0;
        nZYNVEXA100::catalogue::probeTypeName(key, std::strlen(key),
                                              [&compared](const char* candidate, const char* name, std::size_t length) {
                                                  ++compared;
                                                  return std::memcmp(candidate, name, length) == 0;
                                              });
        census.most = std::max(census.most, compared);
        census.total += compared;
    }
    return census;
}

template <tTypeLookup Lookup>
void independentCalls(benchmark::State& state) {
    if (!answersAgree(Lookup)) {
        state.SkipWithError("the contender and the library disagree");
        return;
    }
    state.SetLabel(bench::orderName(state.range(0)));
    bench::tKeys<const char*> keys(bench::typeNameKeys(), state.range(0));
    std::size_t i = 0;
    bench::tAllocationCount count;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Lookup(keys.at(i)));
        if (++i == keys.size()) {
            i = 0;
            keys.next(state);
        }
    }
    count.report(state);
}

template <tTypeLookup Lookup>
void dependentChain(benchmark::State& state) {
    if (!answersAgree(Lookup)) {
        state.SkipWithError("the contender and the library disagree");
        return;
    }
    state.SetLabel(bench::orderName(state.range(0)));
    bench::tKeys<const char*> keys(bench::typeNameKeys(), state.range(0));
    std::size_t zero = 0;
    benchmark::DoNotOptimize(zero);
    std::size_t i = 0;
    int32_t answer = 0;
    for (auto _ : state) {
        if (++i == keys.size()) {
            i = 0;
            keys.next(state);
        }
        i ^= static_cast<std::size_t>(answer) & zero;
        answer = Lookup(keys.at(i));
    }
    benchmark::DoNotOptimize(answer);
}

void EnumType_Library(benchmark::State& state) {
    independentCalls<GetVexaAttributeIDFromEnumType>(state);
    tCensus census = comparisonCensus();
    state.counters["cmp/call max"] = static_cast<double>(census.most);
    state.counters["cmp/call mean"] =
        static_cast<double>(census.total) / static_cast<double>(bench::typeNameKeys().size());
}
void EnumType_Gperf(benchmark::State& state) { independentCalls<peerGperfTypeID>(state); }
void EnumType_FlatHashMap(benchmark::State& state) { independentCalls<peerFlatTypeID>(state); }
void EnumType_UnorderedMap(benchmark::State& state) { independentCalls<peerUnorderedTypeID>(state); }
void EnumType_Floor(benchmark::State& state) { independentCalls<peerFloorTypeID>(state); }
void EnumType_FloorStrlen(benchmark::State& state) { independentCalls<peerFloorStrlenTypeID>(state); }
void EnumTypeChain_Library(benchmark::State& state) { dependentChain<GetVexaAttributeIDFromEnumType>(state); }
void EnumTypeChain_Gperf(benchmark::State& state) { dependentChain<peerGperfTypeID>(state); }
void EnumTypeChain_FlatHashMap(benchmark::State& state) { dependentChain<peerFlatTypeID>(state); }
void EnumTypeChain_Floor(benchmark::State& state) { dependentChain<peerFloorTypeID>(state); }
void EnumTypeChain_FloorStrlen(benchmark::State& state) { dependentChain<peerFloorStrlenTypeID>(state); }

}  // namespace

// The argument: the order of the keys.
BENCHMARK(EnumType_Library)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumType_Gperf)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumType_FlatHashMap)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumType_UnorderedMap)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumType_Floor)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumType_FloorStrlen)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumTypeChain_Library)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumTypeChain_Gperf)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumTypeChain_FlatHashMap)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumTypeChain_Floor)->Arg(bench::kRepeated)->Arg(bench::kWalk);
BENCHMARK(EnumTypeChain_FloorStrlen)->Arg(bench::kRepeated)->Arg(bench::kWalk);
