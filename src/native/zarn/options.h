#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zarn {

/// A task's options by their OPTI_ and OPTS_ numbers. Every known option has an entry.
struct Options {
    Options();

    long operator[](int option) const { return integers.at(option); }

    std::map<int, std::int64_t> integers;
    std::map<int, std::string> texts;
};

}  // namespace zarn
