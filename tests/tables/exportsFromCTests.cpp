// Runs the checks of exportsFromC.c, a C99 caller of the plain exports.
#include <gtest/gtest.h>

extern "C" int vexaCheckExportsFromC(void);

TEST(ExportsFromC, LookupsFromACProgram) { EXPECT_EQ(0, vexaCheckExportsFromC()) << "see the messages on stderr"; }
