#pragma once

#include "platform/engine/scene/transform.h"

/// Hiding by moving far out of view: the node keeps running and keeps its layout and meshes. The trip rounds the
/// coordinate to an eighth of a unit. A missing transform counts as hidden.
namespace Ext::Quelt3D::QueltExtension {

// Along local y.
void HideTransform(const Engine::Ref<Engine::Transform>& trans);
void ShowTransform(const Engine::Ref<Engine::Transform>& trans);
bool IsHideTransform(const Engine::Ref<Engine::Transform>& trans);

// Along local x.
void HideTransformVer2(const Engine::Ref<Engine::Transform>& trans);
void ShowTransformVer2(const Engine::Ref<Engine::Transform>& trans);
bool IsHideTransformVer2(const Engine::Ref<Engine::Transform>& trans);

}  // namespace Ext::Quelt3D::QueltExtension
