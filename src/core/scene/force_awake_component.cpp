/*
 * Forces awake each node that GetAllInChildren reaches, by way of its transform, and only then
 * calls the OnAwake hook for subclasses.
 */
#include "core/scene/force_awake_component.h"

#include "platform/engine/scene/node.h"
#include "toolkit/engine/object_helpers.h"

namespace Program {

void ForceAwakeComponent::WhenCreated() {
    // Every node has exactly one transform.
    for (const auto& transform : GetNode().GetAllInChildren<Engine::Transform>()) {
        if (transform) Ext::Quelt3D::QueltExtension::ForceAwake(transform->GetNode());
    }
    OnAwake();
}

}  // namespace Program
