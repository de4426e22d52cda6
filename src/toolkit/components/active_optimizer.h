#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {

/// Switches a recorded set of nodes all on and back to their defaults, so that a loading screen pays for their
/// creation instead of the first frame that needs them.
class ActiveOptimizer : public ManagedComponent {
public:
    struct ActiveInfo {
        Engine::Ref<Engine::Node> go;
        bool defaultActiveState = false;

        /// Records the node's present flag as its default.
        explicit ActiveInfo(const Engine::Ref<Engine::Node>& node) : go(node) { Update(); }

        void Update();
        /// A node that is active by default is never switched off.
        void Optimize(bool active) const;
    };

    // Set by the scene.
    bool automatic = false;        ///< Switch everything on and back when created.
    std::vector<ActiveInfo> list;  ///< By default this branch, as its recipe left it.

    bool Automatic() const { return automatic; }
    void SetAutomatic(bool value) { automatic = value; }
    const std::vector<ActiveInfo>& List() const { return list; }
    void SetList(std::vector<ActiveInfo> value) { list = std::move(value); }
    /// The value of the last Optimize. The status channel of the same name is reached through Status().
    bool IsActivated() const { return activated_; }

    /// True switches every recorded node on; false switches those off again that are inactive by default.
    void Optimize(bool active);

    /// Records this branch afresh, depth first.
    void Rebuild();
    void Collect(Engine::Node& object);

    /// Changes nothing: loading calls it between two Optimize(true), when recording would lose the defaults.
    void UpdateAll() const {}

protected:
    void WhenBuilt() override;
    void WhenCreated() override;

private:
    bool activated_ = false;
};

}  // namespace Ext::Quelt3D
