// vexa report under memory failure, in-process: each command line runs once
// to learn its answer and the allocations it makes, then once for each k
// with the k-th allocation of the host allocator failing. Every run must
// either answer exactly what the run without failure answered, or exit 3
// with nothing on standard output and one line on standard error.
#include "arguments.h"
#include "dispatch.h"

#include "testing/plixTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct tRun {
    int exitStatus;
    std::string out, err;
};

std::string readAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}

tRun runVexa(const std::vector<const char*>& words, unsigned long failingAllocation) {
    std::vector<const char*> argv{"vexa"};
    argv.insert(argv.end(), words.begin(), words.end());
    const nVexaTool::tParseResult parsed = nVexaTool::parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    plixTesting::failAllocationAfter(failingAllocation);
    const int exitStatus = nVexaTool::runCommand(parsed.command, out, err);
    plixTesting::clearAllocationFaults();
    return tRun{exitStatus, readAll(out), readAll(err)};
}

TEST(VexaReport, NoRunUnderMemoryFailureAnswersAWrongReport) {
    const std::vector<std::vector<const char*>> commands = {
        {"report", "--header", "H", "--status", "1"},
        {"report", "--label", "0=Dev1/ai0", "--status", "-1"},
        {"report", "--property", "4244=10348", "--status", "-200077"},
        {"report", "--property", "6271", "--task", "myTask", "--status", "5"},
        {"report", "--header", "Requested value is not supported.", "--task", "myTask", "--label", "0=Dev1/ai0",
         "--property", "4244=10348", "--property", "6271", "--status", "-200077"},
    };
    for (const auto& words : commands) {
        std::string line;
        for (const char* word : words) line += std::string(" ") + word;
        SCOPED_TRACE("vexa" + line);
        const unsigned long before = plixTesting::allocationAttemptCount();
        const tRun whole = runVexa(words, 0);
        const unsigned long allocations = plixTesting::allocationAttemptCount() - before;
        ASSERT_EQ(whole.exitStatus, 0) << whole.err;
        ASSERT_EQ(whole.err, "");
        ASSERT_NE(whole.out, "");
        ASSERT_GT(allocations, 0u);
        const long live = plixTesting::liveBlockCount();
        for (unsigned long k = 1; k <= allocations; ++k) {
            SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(allocations) + " fails");
            const tRun run = runVexa(words, k);
            if (run.exitStatus == 0) {
                EXPECT_EQ(run.out, whole.out);
                EXPECT_EQ(run.err, "");
            } else {
                EXPECT_EQ(run.exitStatus, 3);
                EXPECT_EQ(run.out, "");
                ASSERT_FALSE(run.err.empty());
                EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
            }
            EXPECT_EQ(plixTesting::liveBlockCount(), live);
        }
    }
}

}  // namespace
