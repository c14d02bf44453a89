// GetVexaAttributeIDFromEnumType against std::unordered_map<std::string_view,
// long> and against the one-by-one strcmp walk, over the 94 names and one
// near miss of each. A census of the library's own probe counts the full
// string comparisons a lookup makes.
#include "benchKeys.h"

#include <zynvexau/enumLookup.h>
#include "enumTypeNames.h"
#include "testing/plixTesting.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct tMapBaseline {
    std::unordered_map<std::string_view, long> ids;
    tMapBaseline() {
        ids.reserve(bench::typeNames().size());
        for (const bench::tTypeName& entry : bench::typeNames()) ids.emplace(entry.name, entry.attributeID);
    }
    long find(const char* name) const {
        auto found = ids.find(std::string_view(name));
        return found != ids.end() ? found->second : 0;
    }
};

struct tWalkBaseline {
    std::vector<std::pair<const char*, long>> names;
    tWalkBaseline() {
        for (const bench::tTypeName& entry : bench::typeNames()) names.emplace_back(entry.name.c_str(), entry.attributeID);
    }
    long find(const char* name) const {
        for (const auto& entry : names)
            if (std::strcmp(entry.first, name) == 0) return entry.second;
        return 0;
    }
};

const tMapBaseline& mapBaseline() {
    static const tMapBaseline baseline;
    return baseline;
}
const tWalkBaseline& walkBaseline() {
    static const tWalkBaseline baseline;
    return baseline;
}

bool answersAgree() {
    for (const char* key : bench::typeNameKeys()) {
        long library = GetVexaAttributeIDFromEnumType(key);
        if (library != mapBaseline().find(key) || library != walkBaseline().find(key)) return false;
    }
    return true;
}

// Full comparisons that the library's probe makes for one key: it runs the
// probe of enumTypeNames.h itself, with a comparison that counts.
struct tCensus {
    std::size_t most = 0;
    std::size_t total = 0;
};

tCensus comparisonCensus() {
    tCensus census;
    for (const char* key : bench::typeNameKeys()) {
        std::size_t compared = 0;
        nZYNVEXA100::catalog::probeTypeName(key, std::strlen(key), [&compared](const char* candidate, const char* name,
                                                                                std::size_t length) {
            ++compared;
            return std::memcmp(candidate, name, length) == 0;
        });
        census.most = std::max(census.most, compared);
        census.total += compared;
    }
    return census;
}

template <class Lookup>
void runTypeLookups(benchmark::State& state, Lookup lookup) {
    if (!answersAgree()) {
        state.SkipWithError("the library and the baselines disagree");
        return;
    }
    const std::vector<const char*>& keys = bench::typeNameKeys();
    std::size_t i = 0;
    unsigned long allocationsBefore = plixTesting::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(keys[i]));
        if (++i == keys.size()) i = 0;
    }
    state.counters["allocs/call"] = benchmark::Counter(
        static_cast<double>(plixTesting::allocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
    state.counters["keys"] = static_cast<double>(keys.size());
}

void EnumType_Library(benchmark::State& state) {
    runTypeLookups(state, [](const char* name) { return GetVexaAttributeIDFromEnumType(name); });
    tCensus census = comparisonCensus();
    state.counters["cmp/call max"] = static_cast<double>(census.most);
    state.counters["cmp/call mean"] = static_cast<double>(census.total) / static_cast<double>(bench::typeNameKeys().size());
}
void EnumType_UnorderedMap(benchmark::State& state) {
    const tMapBaseline& baseline = mapBaseline();
    runTypeLookups(state, [&baseline](const char* name) { return baseline.find(name); });
}
void EnumType_StrcmpWalk(benchmark::State& state) {
    const tWalkBaseline& baseline = walkBaseline();
    runTypeLookups(state, [&baseline](const char* name) { return baseline.find(name); });
}

}  // namespace

BENCHMARK(EnumType_Library);
BENCHMARK(EnumType_UnorderedMap);
BENCHMARK(EnumType_StrcmpWalk);
