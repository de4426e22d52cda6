#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"

namespace Engine {
class Graphic;
class GraphicRenderer;
}  // namespace Engine

namespace Ext::Quelt3D::UI {

/// A tree over the graphics of a branch. A node that culls itself stops its own graphic and all those below it from
/// being drawn or hit, at the cost of one flag each; they keep running and keep their meshes.
///
/// The tree is a snapshot: call Rebuild after adding graphics to the branch.
class CullGraph : public ManagedUIComponent {
public:
    /// Each may be missing.
    const Engine::Ref<Engine::Graphic>& GetGraphic() const { return graphic_; }
    Engine::GraphicRenderer* GetCanvasRenderer() const;
    const Engine::Ref<CullGraph>& Parent() const { return parent_; }

    int ChildCount() const { return static_cast<int>(hierarchy_.size()); }
    /// False outside the range.
    Engine::Ref<CullGraph> GetChild(int index) const;

    bool CullSelf() const { return cullSelf_; }
    void SetCullSelf(bool value);
    /// As SetCullSelf, but updates the subtree even when the value is unchanged.
    void SetCull(bool value);
    /// Whether this node or one above it culls itself.
    bool CullHierarchy() const;
    /// The value that was last applied to this node.
    bool CullFinal() const { return cullFinal_; }
    /// Unless forced, it visits only the nodes whose value changes.
    void UpdateCull(bool force);

    /// Gives every graphic below a node of its own, and applies the culling to all of them.
    void Rebuild();

    /// Whether the graphic's mesh is to be rebuilt when it is next shown.
    bool IsDirty() const { return isDirty_; }
    void ReserveDirty();
    void ReserveDirtyInHierarchy();
    /// Asks for that rebuild now.
    void ClearDirty();
    void ClearDirtyInHierarchy();

protected:
    void WhenBuilt() override { Rebuild(); }
    void WhenEnabled() override;

private:
    void Apply(bool culled, bool force);
    void RebuildSubtree();
    void AdoptChildrenOf(const Engine::Node& node);

    Engine::Ref<Engine::Graphic> graphic_;
    Engine::Ref<CullGraph> parent_;
    std::vector<Engine::Ref<CullGraph>> hierarchy_;
    bool isDirty_ = false;
    bool cullSelf_ = false;
    bool cullFinal_ = false;
};

}  // namespace Ext::Quelt3D::UI
