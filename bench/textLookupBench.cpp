// The plain C lookups of tables 2, 4 and 5 and the reverse lookups, each over
// every key or name of its table in a shuffled order (copies of the names,
// so that nothing can be found by address), beside the forward lookups they
// are measured against: a reverse lookup (measure and hash the name, read
// one slot, compare one text) is held to a small multiple of a forward
// lookup, the goals bench/ratios.py states.
#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include "benchKeys.h"
#include "peers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

template <class T>
std::vector<T> shuffled(std::vector<T> items) {
    std::mt19937 random(20261222);
    std::shuffle(items.begin(), items.end(), random);
    return items;
}

const std::vector<int32_t>& propertyKeys() {
    static const std::vector<int32_t> keys = [] {
        std::vector<int32_t> all;
        for (int32_t i = 0; i < GetVexaPropertyNameCount(); ++i) {
            int32_t key = 0;
            GetVexaPropertyNameAt(i, &key);
            all.push_back(key);
        }
        return shuffled(all);
    }();
    return keys;
}

// Each distinct text once, as the caller's own copy.
std::vector<std::string> distinct(const std::vector<const char*>& texts) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const char* text : texts)
        if (*text != '\0' && seen.insert(text).second) names.push_back(text);
    return shuffled(names);
}

const std::vector<std::string>& propertyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<const char*> texts;
        for (int32_t i = 0; i < GetVexaPropertyNameCount(); ++i) texts.push_back(GetVexaPropertyNameAt(i, nullptr));
        return distinct(texts);
    }();
    return names;
}

const std::vector<std::string>& valueNames() {
    static const std::vector<std::string> names = [] {
        std::vector<const char*> texts;
        for (const bench::tCatalogueRow& row : bench::catalogueRows()) texts.push_back(row.name);
        return distinct(texts);
    }();
    return names;
}

template <class Lookup>
void overKeys(benchmark::State& state, const std::vector<int32_t>& keys, Lookup lookup) {
    size_t found = 0;
    for (int32_t key : keys) found += lookup(key) != nullptr;
    if (found == 0) state.SkipWithError("no key was found");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(keys[i]));
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PropertyName(benchmark::State& state) { overKeys(state, propertyKeys(), GetVexaPropertyName); }
BENCHMARK(BM_PropertyName);

void BM_ErrorPropertyLabel(benchmark::State& state) {
    std::vector<int32_t> keys;
    for (int32_t k = 0; k < GetVexaErrorPropertyLabelCount(); ++k) keys.push_back(k);
    overKeys(state, shuffled(keys), GetVexaErrorPropertyLabel);
}
BENCHMARK(BM_ErrorPropertyLabel);

void BM_ReportFragment(benchmark::State& state) {
    std::vector<int32_t> keys;
    for (int32_t k = 0; k < GetVexaReportFragmentCount(); ++k) keys.push_back(k);
    overKeys(state, shuffled(keys), GetVexaReportFragment);
}
BENCHMARK(BM_ReportFragment);

// The forward lookup of the value names, over the same rows in the same way.
void BM_EnumValueNameForward(benchmark::State& state) {
    std::vector<bench::tValueKey> keys;
    for (const bench::tCatalogueRow& row : bench::catalogueRows()) keys.push_back({row.attributeID, row.value});
    keys = shuffled(keys);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetVexaEnumValueName(keys[i].attributeID, keys[i].value));
        if (++i == keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnumValueNameForward);

// The forward lookup by name: enum type names (the caller's copies) to
// their attribute, the one name-keyed lookup of the original exports.
void BM_AttributeIDFromEnumTypeForward(benchmark::State& state) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < GetVexaEnumTypeCount(); ++i) names.push_back(GetVexaEnumTypeAt(i, nullptr));
    names = shuffled(names);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetVexaAttributeIDFromEnumType(names[i].c_str()));
        if (++i == names.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AttributeIDFromEnumTypeForward);

// The names as the caller's texts, for the key orders of benchKeys.h.
std::vector<const char*> textsOf(const std::vector<std::string>& names) {
    std::vector<const char*> texts;
    for (const std::string& name : names) texts.push_back(name.c_str());
    return texts;
}
const std::vector<const char*>& propertyTexts() {
    static const std::vector<const char*> texts = textsOf(propertyNames());
    return texts;
}
const std::vector<const char*>& valueTexts() {
    static const std::vector<const char*> texts = textsOf(valueNames());
    return texts;
}

// Calls ask(name) for the names in the order of the benchmark's argument.
template <class Ask>
void overNames(benchmark::State& state, const std::vector<const char*>& names, int64_t order, Ask ask) {
    state.SetLabel(bench::orderName(order));
    bench::tKeys<const char*> keys(names, order);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ask(keys.at(i)));
        benchmark::ClobberMemory();
        if (++i == keys.size()) {
            i = 0;
            keys.next(state);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Reverse lookups with room for four answers: the count of all of them, and
// the first four written (the bare prefix has 538). The argument: the order.
void BM_AttributesFromPropertyName(benchmark::State& state) {
    int32_t ids[4];
    for (const char* name : propertyTexts())
        if (GetVexaAttributesFromPropertyName(name, ids, 4) == 0) state.SkipWithError(name);
    overNames(state, propertyTexts(), state.range(0),
              [&ids](const char* name) { return GetVexaAttributesFromPropertyName(name, ids, 4); });
}
BENCHMARK(BM_AttributesFromPropertyName)->Arg(bench::kRepeated)->Arg(bench::kWalk);

void BM_EnumValuesFromName(benchmark::State& state) {
    int32_t ids[4], values[4];
    for (const char* name : valueTexts())
        if (GetVexaEnumValuesFromName(name, ids, values, 4) == 0) state.SkipWithError(name);
    overNames(state, valueTexts(), state.range(0),
              [&ids, &values](const char* name) { return GetVexaEnumValuesFromName(name, ids, values, 4); });
}
BENCHMARK(BM_EnumValuesFromName)->Arg(bench::kRepeated)->Arg(bench::kWalk);

// The floor of a reverse lookup over the same names: a call into another
// library that measures the name with strlen and answers at once. The
// arguments: the names (0 the property names, 1 the value names), the order.
void BM_ReverseFloorStrlen(benchmark::State& state) {
    overNames(state, state.range(0) == 0 ? propertyTexts() : valueTexts(), state.range(1), peerFloorStrlenTypeID);
}
BENCHMARK(BM_ReverseFloorStrlen)->ArgsProduct({{0, 1}, {bench::kRepeated, bench::kWalk}});

// Names that match nothing: each known name with its last letter changed.
void BM_EnumValuesFromNameMiss(benchmark::State& state) {
    std::vector<std::string> names = valueNames();
    for (std::string& name : names) name.back() = name.back() == 'q' ? 'r' : 'q';
    for (const std::string& name : names)
        if (GetVexaEnumValuesFromName(name.c_str(), nullptr, nullptr, 0) != 0) state.SkipWithError(name.c_str());
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetVexaEnumValuesFromName(names[i].c_str(), nullptr, nullptr, 0));
        if (++i == names.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnumValuesFromNameMiss);

void BM_PropertyNameAt(benchmark::State& state) {
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < GetVexaPropertyNameCount(); ++i) positions.push_back(i);
    positions = shuffled(positions);
    size_t i = 0;
    int32_t key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetVexaPropertyNameAt(positions[i], &key));
        if (++i == positions.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PropertyNameAt);

void BM_EnumTypeAt(benchmark::State& state) {
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < GetVexaEnumTypeCount(); ++i) positions.push_back(i);
    positions = shuffled(positions);
    size_t i = 0;
    int32_t attribute = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetVexaEnumTypeAt(positions[i], &attribute));
        if (++i == positions.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnumTypeAt);

}  // namespace
