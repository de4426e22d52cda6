#include "toolkit/components/shared_status_ui.h"

namespace Ext::Quelt3D::UI {

using Engine::Ref;

Ref<Engine::RectTransform> SharedStatusUI::GetCachedRectTransform(const Ref<SharedStatus>& status) {
    return status ? status->CachedTransform().As<Engine::RectTransform>() : nullptr;
}

Ref<Engine::RectTransform> ISharedStatusUI::CachedRectTransform() const {
    return SharedStatusUI::GetCachedRectTransform(Status());
}

}  // namespace Ext::Quelt3D::UI
