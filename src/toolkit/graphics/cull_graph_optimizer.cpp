#include "toolkit/graphics/cull_graph_optimizer.h"

#include "platform/engine/graphics/graphic.h"
#include "toolkit/graphics/cull_graph.h"

namespace Ext::Quelt3D::UI {

void CullGraphOptimizer::Rebuild() {
    list = GetNode().GetAllInChildren<CullGraph>();
}

void CullGraphOptimizer::Optimize(bool active) {
    activated_ = active;
    for (const auto& node : list) {
        Engine::GraphicRenderer* renderer = node ? node->GetCanvasRenderer() : nullptr;
        if (!renderer) continue;

        if (active && node->IsActiveAndEnabled() && node->IsDirty()) {
            renderer->SetCulled(false);
            node->ClearDirty();
            node->GetGraphic()->CurrentMesh();
        } else if (!active && node->CullFinal()) {
            renderer->SetCulled(true);
        }
    }
}

// Creation would be too early: no node of the branch is enabled by then, so none is dirty.
void CullGraphOptimizer::WhenStarted() {
    if (!automatic) return;
    Optimize(true);
    Optimize(false);
}

}  // namespace Ext::Quelt3D::UI
