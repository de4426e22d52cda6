#pragma once

#include "toolkit/components/shared_status.h"

/// What a status offers when its node is an interface element.
namespace Ext::Quelt3D::UI::SharedStatusUI {

/// The policy that stops a branch from being drawn, and leaves it running in its place.
inline constexpr int VISIBLE_CULL = 2;

struct CullPolicy {
    static const SharedStatus::FunctorPtr& Functor();
    /// Without a cull node, Set does nothing and Get is false.
    static void Set(SharedStatus& status, bool value);
    static bool Get(SharedStatus& status);
    static void Open(SharedStatus& status);
    static void Shutdown(SharedStatus& status);
};

/// Puts the cull policy into the table of functors.
void RegistFunctors();

/// The cached cull node, if any.
Engine::Ref<CullGraph> GetCullGraph(const Engine::Ref<SharedStatus>& status);
/// The cached cull node, or else a newly built one.
Engine::Ref<CullGraph> CreateCullGraph(const Engine::Ref<SharedStatus>& status);
/// Destroys the cull node. False, and no change, while a channel still has the cull policy.
bool RemoveCullGraph(const Engine::Ref<SharedStatus>& status);

/// False for a missing status and for a plain transform.
Engine::Ref<Engine::RectTransform> GetCachedRectTransform(const Engine::Ref<SharedStatus>& status);

}  // namespace Ext::Quelt3D::UI::SharedStatusUI
