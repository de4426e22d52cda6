#pragma once

#include "platform/runtime/delegate.h"

/// Destroys the CdnResources of every type at once.
namespace Ext::Quelt3D::Cdn::CdnResourcesDisposer {

/// False when the action is registered already.
bool Regist(const Engine::Action& destructor);
/// Calls the actions, which stay registered.
void ResetAll();

}  // namespace Ext::Quelt3D::Cdn::CdnResourcesDisposer
