// The help texts of vexa.
#ifndef VEXA_HELPTEXTS_H
#define VEXA_HELPTEXTS_H

#include <string>

namespace nVexaTool {

// The help of the tool (empty topic) or of one command, ending in a line
// feed; empty for a topic that names no command.
std::string helpText(const std::string& topic);

}  // namespace nVexaTool

#endif
