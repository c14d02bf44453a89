// A Windows command line split into its arguments by the platform's rules,
// so that vexa.exe needs no shell32 (whose import loads a dozen more DLLs
// into every run) for CommandLineToArgvW.
#ifndef VEXA_COMMANDLINE_H
#define VEXA_COMMANDLINE_H

#include <string>
#include <vector>

namespace nVexaTool {

// The arguments of `line`, as CommandLineToArgvW gives them:
// - the first, the program, runs to the next blank or tab, or from an opening
//   quote to the next quote, with no escape;
// - each later one runs to a blank or tab outside quotes; a quote opens or
//   closes a quoted part and is dropped; 2n backslashes before a quote are n
//   backslashes, and 2n+1 are n and a literal quote; backslashes before any
//   other character are themselves;
// - of quotes in a row after the one that opened or closed, each third is a
//   literal quote ("a""b" is a"b).
// Blanks and tabs at the end give no empty argument; "" gives one.
std::vector<std::wstring> splitCommandLine(const wchar_t* line);

}  // namespace nVexaTool

#endif
