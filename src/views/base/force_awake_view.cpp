/*
 * On creation, registers itself through the base, then forces awake the nodes below it that hold a
 * view, and after them those that hold a ForceAwakeComponent.
 */
#include "views/base/force_awake_view.h"

#include "core/scene/force_awake_component.h"
#include "toolkit/engine/object_helpers.h"

namespace Program::View {

namespace {

template <class T>
void AwakeAllBelow(const Engine::Node& node) {
    for (const Ref<T>& component : node.GetAllInChildren<T>()) {
        if (component) Ext::Quelt3D::QueltExtension::ForceAwake(component->GetNode());
    }
}

}  // namespace

void ForceAwakeView::WhenCreated() {
    BaseView::WhenCreated();
    AwakeAllBelow<BaseView>(GetNode());
    AwakeAllBelow<ForceAwakeComponent>(GetNode());
}

}  // namespace Program::View
