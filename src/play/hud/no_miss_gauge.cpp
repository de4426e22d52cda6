/*
 * Shows the lives as a row of graphics. SetCount comes before SetLife, because the lives are
 * capped by the count, which starts at 0.
 */
#include "play/hud/no_miss_gauge.h"

#include <algorithm>

#include "platform/engine/graphics/graphic.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Content::Ingame::Play::Unit {
namespace {

constexpr int LOST = 0;
constexpr int REMAINING = 1;

}  // namespace

Ref<Engine::Graphic> NoMissGauge::GetElement(int32_t index) const {
    return Ext::Quelt3D::EntryAt(elems, index);
}

void NoMissGauge::SetCount(int32_t count) {
    count_ = std::min(count, Capacity());
    for (int32_t i = 0; i < Capacity(); ++i) elems[i]->GetNode().SetActive(i < count_);
}

void NoMissGauge::SetLife(int32_t life) {
    life = std::min(life, count_);
    if (life == life_) return;

    life_ = life;
    // With a count of 3 and 2 lives, elements 0 and 1 show a remaining life and element 2 a lost
    // one. Elements beyond the count are left alone.
    for (int32_t i = 0; i < count_; ++i) {
        Ext::Quelt3D::UI::UIExtension::TrySetSprite(elems[i], sprites->Item(i < life ? REMAINING : LOST));
    }
}

}  // namespace Program::View::Content::Ingame::Play::Unit
