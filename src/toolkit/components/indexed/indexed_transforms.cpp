/*
 * Walks the targets and moves each to its source in the chosen set, in world space first, then as
 * a rectangle if asked.
 */
#include "toolkit/components/indexed/indexed_transforms.h"

#include "toolkit/engine/transform_helpers.h"

namespace Ext::Quelt3D::UI {

using Engine::RectTransform;
using Engine::Ref;
using Engine::Transform;

namespace {

void CopyPlace(const Transform& source, Transform& target) {
    // World scale is reached through the local one: a source at 2 and a target at 4 halve the
    // target's local scale.
    QueltExtension::MultiplyLocalScale(target, QueltExtension::ScaleRatio(source.WorldScale(), target.WorldScale()));
    target.SetWorldRotation(source.WorldRotation());
    target.SetWorldPosition(source.WorldPosition());
}

void CopyRect(const Ref<RectTransform>& source, const Ref<RectTransform>& target) {
    if (!source || !target) return;

    target->SetPivot(source->Pivot());
    target->SetOffsets(source->OffsetMin(), source->OffsetMax());
}

}  // namespace

void IndexedTransforms::OnApply() {
    if (!HasEntry(datas, index)) return;

    for (int i = 0; i < CountOf(targets); ++i) {
        const Ref<Transform> source = datas[index].Item(i), target = targets[i];
        // A set shorter than the target list gives null here, so the remaining targets stay put.
        if (!source || !target) continue;

        CopyPlace(*source, *target);
        if (useRectTransform) CopyRect(source.As<RectTransform>(), target.As<RectTransform>());
    }
}

}  // namespace Ext::Quelt3D::UI
