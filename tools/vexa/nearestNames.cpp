#include "nearestNames.h"

#include <algorithm>
#include <cctype>

namespace nVexaTool {

std::string lowered(const std::string& text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

namespace {

// Levenshtein distance, one row at a time.
size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> nearestNames(const std::string& name, const std::vector<std::string>& candidates,
                                      size_t most) {
    // Past this length a name is no slip of the keyboard, and the distances
    // would cost more than they tell.
    const size_t kLongest = 128;
    std::vector<std::string> nearest;
    if (name.empty() || name.size() > kLongest) return nearest;
    const std::string key = lowered(name);
    const size_t allowed = std::max<size_t>(2, name.size() / 3);
    // Nothing further than allowed is kept: best starts there.
    size_t best = allowed;
    for (const std::string& candidate : candidates) {
        if (candidate.size() > kLongest) continue;
        const size_t distance = editDistance(key, lowered(candidate));
        if (distance > best) continue;
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        if (nearest.size() < most) nearest.push_back(candidate);
    }
    return nearest;
}

}  // namespace nVexaTool
