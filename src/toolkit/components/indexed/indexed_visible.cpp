/*
 * Hides and shows groups of elements through their shared statuses.
 */
#include "toolkit/components/indexed/indexed_visible.h"

namespace Ext::Quelt3D::UI {

IndexedVisible::Group::Group(std::initializer_list<Engine::Builder> nodes) {
    // A node that has no status yet gets one here.
    for (const Engine::Builder node : nodes) list.push_back(SharedStatus::Of(node));
}

void IndexedVisible::Group::SetVisible(bool value) const {
    for (const auto& status : list) {
        if (status) status->SetVisible(value);
    }
}

IndexedVisible& IndexedVisible::With(std::vector<Group> looks) {
    groups = std::move(looks);
    return *this;
}

void IndexedVisible::OnApply() {
    // Hiding comes first: with groups {a, b} and {b, c} at index 1, a and b are hidden, then b and
    // c shown, so b ends visible.
    for (int i = 0; i < Count(); ++i) {
        if (i != index) groups[i].SetVisible(false);
    }
    if (HasEntry(groups, index)) groups[index].SetVisible(true);
}

IndexedVisibleSelf& IndexedVisibleSelf::With(IndexedVisible::Group elements, std::vector<bool> looks) {
    group = std::move(elements);
    values = std::move(looks);
    return *this;
}

}  // namespace Ext::Quelt3D::UI
