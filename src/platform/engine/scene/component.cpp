/*
 * Passes a component's requests on to its node, to Lifecycle and to the task scheduler, after
 * checking them against its present state. Its flags decide what goes through: a SetEnabled that
 * changes nothing, or a StopAllTasks when no task was started, ends here.
 */
#include "platform/engine/scene/component.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/engine/scene/lifecycle.h"
#include "platform/engine/scene/node.h"
#include "platform/runtime/log.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return node_->GetTransform();
}

RectTransform& Component::GetRectTransform() const {
    return node_->GetRectTransform();
}

const std::string& Component::Name() const {
    return node_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && node_->IsActiveInTree();
}

Task Component::StartTask(Routine routine) {
    if (destroying_ || !node_->IsActiveInTree()) {
        Log::Warning("TASK:HOST_IS_INACTIVE:" + node_->Path());
        return {};
    }
    // Set before the start, because the routine runs up to its first wait inside Start() and may
    // call StopAllTasks() itself.
    hasTasks_ = true;
    return TaskScheduler::Start(*this, std::move(routine));
}

void Component::StopAllTasks() {
    if (std::exchange(hasTasks_, false)) TaskScheduler::StopAllOf(*this);
}

void Component::Destroy(float delay) {
    Lifecycle::DestroyLater(*this, delay);
}

void Component::DestroyNow() {
    if (this == &GetTransform()) throw StateError("NODE:TRANSFORM_DESTROYED_ALONE:" + node_->Path());
    Lifecycle::Destroy(*this);
}

std::string Component::ToString() const {
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // brackets stay empty.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    return Name() + " (" + (type ? type.get() : "") + ')';
}

}  // namespace Engine
