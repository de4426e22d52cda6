/*
 * Ties the loading indicator to a shared flag that only the returned action owns; the indicator
 * watches it weakly, so dropping the action ends the wait too.
 */
#include "controllers/busy.h"

#include <memory>

#include "views/overlays/loading_indicator.h"

namespace Program::Presents::Helper {

Engine::Action BeginBusy(float delay) {
    const auto done = std::make_shared<bool>(false);
    const auto isDone = [watched = std::weak_ptr(done)] { return watched.expired() || *watched.lock(); };

    View::LoadingIndicator::On(isDone, delay);
    return [done] { *done = true; };
}

}  // namespace Program::Presents::Helper
