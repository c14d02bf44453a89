// Figures of a reliability run (scenarios swept, failure points tried,
// threads and operations), printed once the suite has run so that a CI log
// shows how much was exercised, not only that it passed.
#ifndef ZYNVEXAU_RELIABILITYFIGURES_H
#define ZYNVEXAU_RELIABILITYFIGURES_H

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace reliability {

class tFigures {
public:
    static tFigures& instance() {
        static tFigures figures;
        return figures;
    }
    // Adds `amount` to the figure `name` (names sort the printed list).
    void add(const std::string& name, unsigned long long amount) {
        std::lock_guard<std::mutex> lock(_mutex);
        _figures[name] += amount;
    }
    void print(const char* suite) const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& figure : _figures) std::printf("[%s] %s: %llu\n", suite, figure.first.c_str(), figure.second);
        std::fflush(stdout);
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, unsigned long long> _figures;
};

inline void addFigure(const std::string& name, unsigned long long amount) { tFigures::instance().add(name, amount); }

}  // namespace reliability

#endif
