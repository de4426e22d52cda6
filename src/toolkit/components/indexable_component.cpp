/*
 * Stores the index before running OnApply, and skips a repeat once one has been applied.
 */
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D {

void IndexableComponent::SetIndex(int value) {
    if (first_ || value != index) ForceIndex(value);
}

void IndexableComponent::ForceIndex(int value) {
    index = value;
    first_ = false;
    OnApply();
}

}  // namespace Ext::Quelt3D
