/*
 * Tests each entry's rectangle against one area and shows or hides its target to match. Size,
 * rotation and scale are read when an entry is made and again on enabling, so the work in each
 * frame is just to move the rectangle. An entry's enabled flag is separate from its target's
 * visibility: the test hides a target without disabling its entry, and so can show it again later.
 */
#include "toolkit/graphics/rect_culling.h"

#include "toolkit/components/shared_status_ui.h"
#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

}  // namespace

RectCulling::CullData::CullData(Ref<SharedStatus> target) : target_(std::move(target)) {
    UpdateEnable();
    UpdateTransform();
}

void RectCulling::CullData::SetEnableAndActivate(bool value) {
    isEnabled_ = value;
    if (target_) target_->SetVisible(value);
}

void RectCulling::CullData::UpdateTransform() {
    const Ref<RectTransform> transform = SharedStatusUI::GetCachedRectTransform(target_);
    if (!transform) return;

    // Only rotation and scale are kept; the translation is dropped because Update puts in the
    // current position itself.
    worldToLocal_ = glm::mat2(transform->WorldToLocal());
    rect_ = transform->GetRect();
    offset_ = rect_.Centre();
}

void RectCulling::CullData::Update() {
    // With no rotation or scale, a pivot at (100, 200), an offset of (0, -50) and a size of (40,
    // 100) give x 80 to 120 and y 100 to 200.
    if (target_) rect_ = Around(offset_ + worldToLocal_ * Vec2(target_->GetTransform().WorldPosition()), rect_.Size());
}

Rect RectCulling::CullRect() const {
    if (!cullRectTrans) return {};

    const Vec2 size = cullRectTrans->Size();
    const Vec2 grown = type == TYPE::Expand ? size * QueltExtension::CalcExpandAspectScale(size) : size;
    // The shift keeps the top edge in place for a centred pivot: growing 100 x 100 to 100 x 200
    // moves the centre to y -50, so the area spans -150 to 50.
    return Around((Vec2(0.5f, 1) - cullRectTrans->Pivot()) * (size - grown), grown);
}

void RectCulling::Add(Ref<SharedStatus> target) {
    list_.push_back(MakeShared<CullData>(std::move(target)));
}

Shared<RectCulling::CullData> RectCulling::GetAt(int idx) const {
    return idx >= 0 && idx < std::ssize(list_) ? list_[idx] : nullptr;
}

int RectCulling::IndexOf(const Ref<RectTransform>& target) const {
    // A null argument ends the loop at once, so it can't match an entry that has no transform.
    for (int i = 0; target && i < std::ssize(list_); ++i) {
        if (SharedStatusUI::GetCachedRectTransform(list_[i]->Target()) == target) return i;
    }
    return -1;
}

// A target that the test has hidden is not visible either, so calling this takes it out of the
// test.
void RectCulling::UpdateEnables() {
    for (const auto& entry : list_) entry->UpdateEnable();
}

void RectCulling::SetEnableAll(bool value) {
    for (const auto& entry : list_) entry->SetEnabled(value);
}

// Here and in the test, switching a target runs its hooks, which may change the list.
void RectCulling::SetEnableAndActivateAll(bool value) {
    for (int i = 0; const Shared<CullData> entry = GetAt(i); ++i) entry->SetEnableAndActivate(value);
}

void RectCulling::WhenEnabled() {
    for (const auto& entry : list_) entry->UpdateTransform();
}

void RectCulling::LateEachFrame() {
    const Rect area = CullRect();
    // GetAt checks the index against the current size at every step, and the shared pointer keeps
    // the entry alive if a hook clears the list.
    for (int i = 0; const Shared<CullData> entry = GetAt(i); ++i) {
        if (!entry->IsEnabled() || !entry->Target()) continue;

        entry->Update();
        if (isScriptable) continue;

        const bool visible = entry->GetRect().Overlaps(area);
        if (entry->IsActivate() != visible) entry->Target()->SetVisible(visible);
    }
}

}  // namespace Ext::Quelt3D::UI
