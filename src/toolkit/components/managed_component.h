#pragma once

#include "toolkit/components/shared_status.h"

namespace Ext::Quelt3D {

/// A component that is shown, hidden and switched through its node's SharedStatus. A builder binds the status; after
/// Node::Add, call RebuildStatus.
class ManagedComponent : public SetupableComponent, public virtual ISharedStatus {
public:
    void RebuildStatus(const Engine::Ref<SharedStatus>& overrideStatus = {}) override;
    Engine::Ref<SharedStatus> Status() const override;

protected:
    void WhenPlaced() override;

private:
    Engine::Ref<SharedStatus> sharedStatus_;
};

class SequentialComponent : public ManagedComponent {};

namespace UI {

class ManagedUIComponent : public ManagedComponent, public ISharedStatusUI {};

class SequentialUIComponent : public SequentialComponent, public ISharedStatusUI {};

}  // namespace UI
}  // namespace Ext::Quelt3D
