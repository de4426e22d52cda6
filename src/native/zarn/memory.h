#pragma once

#include <cstddef>
#include <vector>

/// A growing block of bytes with a write position.
struct zarn_mems {
    std::vector<char> bytes;
    std::size_t position = 0;
};
