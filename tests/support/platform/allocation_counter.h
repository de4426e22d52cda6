#pragma once

#include <cstddef>

namespace Testing {

/// Counts the heap allocations that this thread makes from the counter's construction on.
class AllocationCounter {
public:
    AllocationCounter();
    size_t Count() const;

private:
    size_t start_;
};

}  // namespace Testing
