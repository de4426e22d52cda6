/*
 * Lets a status channel hide an interface element by culling, through a CullGraph component held
 * in the status's cache. RegistFunctors files four callbacks under VISIBLE_CULL; they create the
 * cull node, switch it, read it and remove it. The ISharedStatusUI methods pass their own status
 * to the free functions.
 */
#include "toolkit/components/shared_status_ui.h"

#include "toolkit/graphics/cull_graph.h"

namespace Ext::Quelt3D::UI {

using Engine::Ref;

// The static is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const SharedStatus::FunctorPtr& SharedStatusUI::CullPolicy::Functor() {
    static const auto functor = Engine::MakeShared<SharedStatus::StatusFunctor>(
        SharedStatus::StatusFunctor{.opener = &Open, .setter = &Set, .getter = &Get, .shutter = &Shutdown});
    return functor;
}

// A channel value means visible while the graph stores culled, hence the inversion: true becomes
// SetCullSelf(false).
void SharedStatusUI::CullPolicy::Set(SharedStatus& status, bool value) {
    if (const Ref<CullGraph> graph = GetCullGraph(status)) graph->SetCullSelf(!value);
}

bool SharedStatusUI::CullPolicy::Get(SharedStatus& status) {
    const Ref<CullGraph> graph = GetCullGraph(status);
    return graph && !graph->CullSelf();
}

void SharedStatusUI::CullPolicy::Open(SharedStatus& status) {
    CreateCullGraph(status);
}

void SharedStatusUI::CullPolicy::Shutdown(SharedStatus& status) {
    RemoveCullGraph(status);
}

void SharedStatusUI::RegistFunctors() {
    SharedStatus::RegistFunctor(VISIBLE_CULL, CullPolicy::Functor());
}

Ref<CullGraph> SharedStatusUI::GetCullGraph(const Ref<SharedStatus>& status) {
    return status ? status->GetCachedComponent<CullGraph>() : nullptr;
}

Ref<CullGraph> SharedStatusUI::CreateCullGraph(const Ref<SharedStatus>& status) {
    // Rebuild is skipped for a graph already cached, but runs for one that was on the node and
    // only now enters the cache.
    if (Ref<CullGraph> cached = GetCullGraph(status)) return cached;

    const Ref<CullGraph> graph = status->AddCachedComponent<CullGraph>(true);
    graph->Rebuild();
    return graph;
}

// One cull node serves all three channels, so any of them keeps it alive. If Visible gives up the
// policy while Show still has it, the result is false. A closing channel counts too for as long as
// its own policy reads VISIBLE_CULL.
bool SharedStatusUI::RemoveCullGraph(const Ref<SharedStatus>& status) {
    for (const int policy : {status->GetVisiblePolicy(), status->GetActivatePolicy(), status->GetShowPolicy()}) {
        if (policy == VISIBLE_CULL) return false;
    }
    return status->RemoveCachedComponent<CullGraph>(true);
}

Ref<Engine::RectTransform> SharedStatusUI::GetCachedRectTransform(const Ref<SharedStatus>& status) {
    return status ? status->CachedTransform().As<Engine::RectTransform>() : nullptr;
}

Ref<Engine::RectTransform> ISharedStatusUI::CachedRectTransform() const {
    return SharedStatusUI::GetCachedRectTransform(Status());
}

Ref<CullGraph> ISharedStatusUI::GetCullGraph() const {
    return SharedStatusUI::GetCullGraph(Status());
}

}  // namespace Ext::Quelt3D::UI
