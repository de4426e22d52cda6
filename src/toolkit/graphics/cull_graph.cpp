#include "toolkit/graphics/cull_graph.h"

#include "platform/engine/graphics/graphic.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

GraphicRenderer* CullGraph::GetCanvasRenderer() const {
    return graphic_ ? &graphic_->Renderer() : nullptr;
}

Ref<CullGraph> CullGraph::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? hierarchy_[index] : nullptr;
}

void CullGraph::SetCullSelf(bool value) {
    if (value != cullSelf_) SetCull(value);
}

void CullGraph::SetCull(bool value) {
    cullSelf_ = value;
    UpdateCull(false);
}

bool CullGraph::CullHierarchy() const {
    return cullSelf_ || (parent_ && parent_->CullHierarchy());
}

void CullGraph::UpdateCull(bool force) {
    Apply(CullHierarchy(), force);
}

void CullGraph::Apply(bool culled, bool force) {
    GraphicRenderer* renderer = GetCanvasRenderer();
    if (renderer && renderer->IsCulled() != culled) {
        renderer->SetCulled(culled);
        if (!culled && isDirty_) ClearDirty();
    }
    cullFinal_ = culled;

    for (const Ref<CullGraph>& child : hierarchy_) {
        if (!child) continue;
        const bool changes = !child->cullSelf_ && child->cullFinal_ != culled;
        if (force || changes) child->Apply(child->cullSelf_ || culled, force);
    }
}

void CullGraph::Rebuild() {
    RebuildSubtree();

    const Node* above = GetNode().RawParent();
    parent_ = above ? above->GetInParents<CullGraph>() : nullptr;
    UpdateCull(true);
}

void CullGraph::RebuildSubtree() {
    if (!Status()) RebuildStatus();
    graphic_ = GetNode().Get<Graphic>();
    hierarchy_.clear();
    AdoptChildrenOf(GetNode());
}

void CullGraph::AdoptChildrenOf(const Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        Ref<CullGraph> graph = child.Get<CullGraph>();
        if (!graph && !child.Get<Graphic>()) {
            AdoptChildrenOf(child);
            continue;
        }

        if (!graph) {
            graph = child.Add<CullGraph>();
            graph->RebuildStatus(Status());
        }
        graph->parent_ = this;
        hierarchy_.push_back(graph);
        graph->RebuildSubtree();
    }
}

void CullGraph::ReserveDirty() {
    if (graphic_) isDirty_ = true;
}

void CullGraph::ReserveDirtyInHierarchy() {
    ReserveDirty();
    for (const Ref<CullGraph>& child : hierarchy_) {
        if (child) child->ReserveDirtyInHierarchy();
    }
}

void CullGraph::ClearDirty() {
    if (!graphic_) return;
    graphic_->MarkMeshDirty();
    isDirty_ = false;
}

void CullGraph::ClearDirtyInHierarchy() {
    ClearDirty();
    for (const Ref<CullGraph>& child : hierarchy_) {
        if (child) child->ClearDirtyInHierarchy();
    }
}

void CullGraph::WhenEnabled() {
    if (GraphicRenderer* renderer = GetCanvasRenderer()) renderer->SetCulled(cullFinal_);
    isDirty_ = cullFinal_;
}

}  // namespace Ext::Quelt3D::UI
