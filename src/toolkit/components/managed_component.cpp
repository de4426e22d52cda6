/*
 * Binds the component to its node's status, adding one if needed; Status is empty until
 * RebuildStatus runs, as it does on placement.
 */
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {

void ManagedComponent::RebuildStatus(const Engine::Ref<SharedStatus>& overrideStatus) {
    sharedStatus_ = SharedStatus::GetStatus(GetNode(), overrideStatus);
}

Engine::Ref<SharedStatus> ManagedComponent::Status() const {
    return sharedStatus_;
}

void ManagedComponent::WhenPlaced() {
    RebuildStatus();
}

}  // namespace Ext::Quelt3D
