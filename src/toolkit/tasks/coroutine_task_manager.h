#pragma once

#include "platform/engine/scene/component.h"

namespace Ext::Quelt3D {

/// The host of the routines that outlive scenes: request queues, downloads, pipelines. It stands in the first scene;
/// a later host replaces an earlier one.
class CoroutineTaskManager : public Engine::Component {
public:
    /// Runs `routine` now, up to its first wait. Without a host that is switched on, nothing runs and the handle is
    /// empty.
    static Engine::Task AddTask(Engine::Routine routine);
    static void RemoveTask(const Engine::Task& handle);
    static void ClearTasks();

protected:
    void WhenCreated() override;
};

}  // namespace Ext::Quelt3D
