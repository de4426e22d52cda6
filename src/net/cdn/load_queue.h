#pragma once

#include <deque>
#include <memory>

#include "net/cdn/www_file.h"
#include "platform/runtime/routine.h"

namespace Ext::Quelt3D::Cdn {

/// One queue of the loader: it runs the steps of one load at a time, and owns the handles until they are through.
class WWWFile::Task : public std::enable_shared_from_this<Task> {
public:
    enum class State { Sleep, Wait, Run };

    explicit Task(int index) : index_(index) {}

    int Index() const { return index_; }
    State GetState() const { return state_; }
    /// The queued loads and the running one.
    int Count() const { return static_cast<int>(list_.size()) + (doWork_ ? 1 : 0); }

    void Add(Engine::Shared<Handle> handle, ORDER order);
    /// Cancels every load. The queue runs nothing afterwards.
    void Stop();

private:
    static Engine::Routine Work(Engine::Shared<Task> self);

    int index_;
    State state_ = State::Sleep;
    bool stopped_ = false;
    std::deque<Engine::Shared<Handle>> list_;  ///< Taken from the back.
    Engine::Shared<Handle> doWork_;
};

}  // namespace Ext::Quelt3D::Cdn
