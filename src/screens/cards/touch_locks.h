#pragma once

#include <utility>

#include "platform/engine/scene/node.h"
#include "views/base/vocabulary.h"

namespace Program::View::Common {

/// The blockers that keep touches off the cells at both ends of a list. Either may be missing.
class TouchLocks {
public:
    // Set by the scene.
    Ref<Engine::Node> left, right;

    /// Puts them in front of the cells, which are made after them. Only the first call does anything.
    void BringToFront() {
        if (std::exchange(moved_, true)) return;

        if (left) left->MoveToLast();
        if (right) right->MoveToLast();
    }

private:
    bool moved_ = false;
};

}  // namespace Program::View::Common
