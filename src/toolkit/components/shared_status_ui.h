#pragma once

#include "toolkit/components/shared_status.h"

/// What a status offers when its node is an interface element.
namespace Ext::Quelt3D::UI::SharedStatusUI {

/// False for a missing status and for a plain transform.
Engine::Ref<Engine::RectTransform> GetCachedRectTransform(const Engine::Ref<SharedStatus>& status);

}  // namespace Ext::Quelt3D::UI::SharedStatusUI
