/*
 * Shows an item's picture and amount, with an optional percent sign, and plays an animation when
 * some of it is used. The widgets hold the state, so the getters read back what is on show.
 */
#include "play/hud/game_item_label.h"

#include <algorithm>

#include "toolkit/animation/ui_anim.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/layout/number_box.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Content::Ingame::Play::Unit {

GameItemLabel::ItemType GameItemLabel::GetItemType() const {
    // The pictures must stand in the order of ItemType: Energy at 0, Shield at 1.
    return static_cast<ItemType>(image->Index());
}

void GameItemLabel::SetItemType(ItemType type) {
    image->SetIndex(static_cast<int>(type));
}

uint32_t GameItemLabel::Value() const {
    return number->Value();
}

void GameItemLabel::SetValue(uint32_t value) {
    number->SetSelectedSign(-1);
    number->ForceValue(value);
}

bool GameItemLabel::UsePercent() const {
    return percent->IsVisibled();
}

void GameItemLabel::SetUsePercent(bool use) {
    percent->SetVisible(use);
    rect->SetElemState(PERCENT_ELEMENT, use);
}

void GameItemLabel::UpdateAlignment() {
    rect->UpdateAlignment();
}

void GameItemLabel::PlayConsume(int32_t count) {
    // Using 12 shows picture 9, and a negative count shows picture 0.
    consumeImage->SetIndex(std::clamp(count, 0, MAX_CONSUME));
    consume->RewindPlay();
}

bool GameItemLabel::IsPlayingConsume() const {
    return consume->IsPlaying();
}

void GameItemLabel::HideConsume() {
    // Sampling after the jump puts the final pose on show before the animation stops.
    consume->FastFoward();
    consume->Sample();
    consume->Stop();
}

}  // namespace Program::View::Content::Ingame::Play::Unit
