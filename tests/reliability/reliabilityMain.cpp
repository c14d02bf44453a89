/*
 * Runs the GoogleTest cases, prints the figures they gathered, then returns the test result as
 * exit code.
 */
#include "reliabilityFigures.h"

#include <gtest/gtest.h>

#ifndef RELIABILITY_SUITE
#define RELIABILITY_SUITE "reliability"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    reliability::tFigures::instance().print(RELIABILITY_SUITE);
    return result;
}
