// The host allocator's own count of allocations and releases. Only the
// hosts' testing build keeps one (under a lock, with a set of live blocks),
// so the benchmarks are built twice: zynvexauBench beside the hosts as they
// are installed, for every time; zynvexauBenchCounts beside the testing
// build (ZYNVEXAU_BENCH_COUNTS), for the counts. Without the counts the
// counters below are not set.
#ifndef ZYNVEXAU_BENCH_ALLOCATIONCOUNT_H
#define ZYNVEXAU_BENCH_ALLOCATIONCOUNT_H

#include <benchmark/benchmark.h>

#if defined(ZYNVEXAU_BENCH_COUNTS)
#include "testing/plixTesting.h"
#endif

namespace bench {

// Counts from construction to report(): allocs/call and frees/call.
class tAllocationCount {
public:
#if defined(ZYNVEXAU_BENCH_COUNTS)
    tAllocationCount() : _allocations(plixTesting::allocationCount()), _deletions(plixTesting::deletionCount()) {}
    void report(benchmark::State& state) const {
        double calls = static_cast<double>(state.iterations());
        state.counters["allocs/call"] = static_cast<double>(plixTesting::allocationCount() - _allocations) / calls;
        state.counters["frees/call"] = static_cast<double>(plixTesting::deletionCount() - _deletions) / calls;
    }

private:
    unsigned long _allocations;
    unsigned long _deletions;
#else
    void report(benchmark::State&) const {}
#endif
};

}  // namespace bench

#endif
