#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

class CullGraph;

/// Has the meshes of culled graphics built ahead of time, so that showing them later costs nothing.
class CullGraphOptimizer : public ManagedComponent {
public:
    // Set by the scene.
    bool automatic = false;  ///< Optimise once, as soon as the branch is running.
    std::vector<Engine::Ref<CullGraph>> list;

    bool Automatic() const { return automatic; }
    const std::vector<Engine::Ref<CullGraph>>& List() const { return list; }
    void SetList(std::vector<Engine::Ref<CullGraph>> nodes) { list = std::move(nodes); }
    /// The argument of the last Optimize. This hides the status channel of the same name.
    bool IsActivated() const { return activated_; }

    /// Lists every cull node at and below this node, inactive ones included.
    void Rebuild();
    /// True shows the enabled, dirty nodes and builds their meshes; false culls them again.
    void Optimize(bool active);

protected:
    void WhenStarted() override;

private:
    bool activated_ = false;
};

}  // namespace Ext::Quelt3D::UI
