// Key sets shared by the benchmarks, built once from the library's own
// listing exports, so that the library and every baseline see the same keys
// in the same order.
#ifndef ZYNVEXAU_BENCHKEYS_H
#define ZYNVEXAU_BENCHKEYS_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct tValueKey {
    int32_t attributeID;
    int32_t value;
};

// One row of the catalogue as the listing exports give it.
struct tCatalogueRow {
    int32_t attributeID;
    int32_t value;
    const char* name;
};

// Every row of the catalogue, attributes ascending, rows in stored order.
const std::vector<tCatalogueRow>& catalogueRows();

// Every row of the catalogue and as many misses (half a value that the
// attribute lacks but another attribute has, half an attribute without a
// table), shuffled with a fixed seed.
const std::vector<tValueKey>& valueKeys();
// The rows alone, and the misses alone, each shuffled.
const std::vector<tValueKey>& valueHits();
const std::vector<tValueKey>& valueMisses();

// The enum type names with their attribute IDs, catalogue order.
struct tTypeName {
    std::string name;
    int32_t attributeID;
};
const std::vector<tTypeName>& typeNames();

// The 94 names and one near miss of each (by turns: a prefix, one letter
// changed, one letter in the other case), shuffled with a fixed seed.
const std::vector<const char*>& typeNameKeys();

// The two orders every lookup benchmark takes its keys in, its last
// argument. kRepeated: the shuffled set again and again, an order that the
// processor's predictors learn within a few passes. kWalk: a position in the
// set drawn for every call from a xorshift whose state carries over from
// one chunk of keys to the next, through every benchmark of the process, so
// that no order comes back.
enum tOrder : int64_t { kRepeated = 0, kWalk = 1 };
const char* orderName(int64_t order);

// The walk's next position below `size`; the state is the process's, on
// the calling thread.
std::size_t walkPosition(std::size_t size);
// Says that a chunk of the walk held only `distinct` of `size` keys, and
// ends the process.
[[noreturn]] void walkFailed(std::size_t distinct, std::size_t size);

// The keys a benchmark loop reads, in one of the two orders: `at(i)` for i
// below `size()`, and `next(state)` when i reaches it. The loop is the same
// for both orders: the repeated order is the set itself, and next() does
// nothing; the walk is a chunk of keys drawn from the set, and next()
// draws the next chunk with the timer stopped.
template <class T>
class tKeys {
public:
    tKeys(const std::vector<T>& set, int64_t order) : _set(set), _keys(set.data()), _size(set.size()) {
        if (order == kWalk) {
            _chunk.resize(kChunk);
            draw();
            _keys = _chunk.data();
            _size = _chunk.size();
        }
    }
    std::size_t size() const { return _size; }
    const T& at(std::size_t i) const { return _keys[i]; }
    void next(benchmark::State& state) {
        if (_chunk.empty()) return;
        state.PauseTiming();
        draw();
        state.ResumeTiming();
    }

private:
    // Large enough that a pause of the timer costs nothing per key, small
    // enough to stay in the second-level cache.
    static constexpr std::size_t kChunk = 16384;
    // A walk that left out a tenth of the set would measure other keys
    // than the repeated order: the run stops there.
    void draw() {
        std::vector<bool> seen(_set.size());
        std::size_t distinct = 0;
        for (T& key : _chunk) {
            std::size_t position = walkPosition(_set.size());
            distinct += seen[position] ? 0 : 1;
            seen[position] = true;
            key = _set[position];
        }
        if (distinct * 10 < _set.size() * 9) walkFailed(distinct, _set.size());
    }

    const std::vector<T>& _set;
    std::vector<T> _chunk;
    const T* _keys;
    std::size_t _size;
};

}  // namespace bench

#endif
