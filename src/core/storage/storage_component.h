#pragma once

#include "toolkit/components/managed_component.h"

namespace Program {

/// Marks a node that stands for the game's storage. It has no behaviour of its own.
class StorageComponent : public Ext::Quelt3D::ManagedComponent {};

}  // namespace Program
