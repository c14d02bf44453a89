// The names nearest to one that matched nothing, for did-you-mean.
#ifndef VEXA_NEARESTNAMES_H
#define VEXA_NEARESTNAMES_H

#include <string>
#include <vector>

namespace nVexaTool {

// `text` with its ASCII letters in lower case: how names are compared when
// case does not count (suggestions, search).
std::string lowered(const std::string& text);

// Up to `most` of `candidates` nearest to `name` by edit distance, ignoring
// case, in the candidates' order; none when even the nearest is far.
std::vector<std::string> nearestNames(const std::string& name, const std::vector<std::string>& candidates, size_t most);

}  // namespace nVexaTool

#endif
