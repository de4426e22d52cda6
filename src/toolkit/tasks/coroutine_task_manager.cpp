#include "toolkit/tasks/coroutine_task_manager.h"

#include "platform/engine/scene/node.h"

namespace Ext::Quelt3D {
namespace {

Engine::Ref<CoroutineTaskManager> singleton;

}  // namespace

void CoroutineTaskManager::WhenCreated() {
    GetNode().KeepAcrossScenes();
    singleton = this;
}

Engine::Task CoroutineTaskManager::AddTask(Engine::Routine routine) {
    if (!singleton || !singleton->GetNode().IsActiveInTree()) return {};
    return singleton->StartTask(std::move(routine));
}

void CoroutineTaskManager::RemoveTask(const Engine::Task& handle) {
    handle.Stop();
}

void CoroutineTaskManager::ClearTasks() {
    if (singleton) singleton->StopAllTasks();
}

}  // namespace Ext::Quelt3D
