// A property name through the host string-resource framework (table 2, 960
// rows in stored, unsorted order), asked with the two-long getString into a
// reused text, at several stored positions, against a linear scan of the
// same rows widened into the same kind of text. The framework's time should
// not grow with the position.
#include "benchPack.h"

#include "allocationCount.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using nZYNQUELM100::iStringResource;
using nZYNQUELM100::kPropertyNameTableID;
using nZYNQUELM100::tStringTableEntry;
using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

struct tRows {
    const tStringTableEntry* rows = nullptr;
    uint32_t count = 0;
};

tRows propertyRows() {
    tRows table;
    table.rows = bench::stringPack().getRegisteredTable(kPropertyNameTableID)->getTable(&table.count);
    return table;
}

const char* scan(const tRows& table, long key) {
    for (uint32_t i = 0; i < table.count; ++i)
        if (table.rows[i].key == key) return table.rows[i].text;
    return nullptr;
}

// The stored position asked for: 0 the first row, 1 the middle, 2 the last.
uint32_t positionOf(const tRows& table, int64_t which) {
    return which == 0 ? 0 : which == 1 ? table.count / 2 : table.count - 1;
}

void label(benchmark::State& state, const tRows& table, uint32_t position) {
    static const char* const kNames[] = {"first", "middle", "last"};
    state.SetLabel(std::string(kNames[state.range(0)]) + " row " + std::to_string(position) + ", key " +
                   std::to_string(table.rows[position].key));
}

template <class Ask>
void runPropertyName(benchmark::State& state, Ask ask) {
    tRows table = propertyRows();
    uint32_t position = positionOf(table, state.range(0));
    long key = table.rows[position].key;
    label(state, table, position);
    tStatus2 status;
    tWideString text;
    // The first answer sizes the text's buffer; the timed ones reuse it.
    ask(key, status, text);
    if (!(text == table.rows[position].text) || scan(table, key) != table.rows[position].text) {
        state.SkipWithError("wrong text");
        return;
    }
    bench::tAllocationCount count;
    for (auto _ : state) {
        text.clear();
        benchmark::DoNotOptimize(ask(key, status, text));
        benchmark::ClobberMemory();
    }
    count.report(state);
}

void PropertyName_Framework(benchmark::State& state) {
    const iStringResource& resource = bench::stringPack();
    runPropertyName(state, [&resource](long key, tStatus2& status, tWideString& text) {
        return resource.getString(kPropertyNameTableID, key, status, text);
    });
}

void PropertyName_LinearScan(benchmark::State& state) {
    tRows table = propertyRows();
    runPropertyName(state, [table](long key, tStatus2&, tWideString& text) {
        const char* found = scan(table, key);
        if (found == nullptr) return 0ul;
        text.appendAscii(found);
        return 1ul;
    });
}

// The widening alone, with the row already in hand: what neither lookup can
// avoid.
void PropertyName_WidenOnly(benchmark::State& state) {
    tRows table = propertyRows();
    const char* known = table.rows[positionOf(table, state.range(0))].text;
    runPropertyName(state, [known](long, tStatus2&, tWideString& text) {
        text.appendAscii(known);
        return 1ul;
    });
}

}  // namespace

BENCHMARK(PropertyName_Framework)->DenseRange(0, 2);
BENCHMARK(PropertyName_LinearScan)->DenseRange(0, 2);
BENCHMARK(PropertyName_WidenOnly)->DenseRange(0, 2);
