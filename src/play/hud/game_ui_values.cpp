/*
 * Passes the score, the gauges, the stars and the items on to the parts that show them, which hold
 * the values; only the scale-up flag is kept here. Most calls go straight through, while the item
 * calls first turn a slot number into a label by GetItem and do nothing if there is none.
 */
#include <cmath>

#include "play/hud/game_star.h"
#include "play/hud/game_ui.h"
#include "play/hud/max_combo_effect.h"
#include "play/hud/no_miss_gauge.h"
#include "toolkit/animation/number_animation_controller.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/layout/number_box.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Content::Ingame::Play {

uint32_t GameUI::ScoreValue() const {
    return scoreAnim->Value();
}

void GameUI::SetScoreValue(uint32_t score) {
    scoreAnim->SetValue(score);
}

uint32_t GameUI::ScoreNextValue() const {
    return scoreAnim->Next();
}

void GameUI::SetScoreNextValue(uint32_t score) {
    scoreAnim->SetNext(score);
}

bool GameUI::IsPlayingScore() const {
    return scoreAnim->IsPlaying();
}

void GameUI::UpdateScore() {
    // Nothing is advanced while no roll is running, so this can be called on idle frames.
    if (IsPlayingScore()) scoreAnim->UpdateValue();
}

uint32_t GameUI::ComboMaxValue() const {
    return comboMaxNumb->Value();
}

void GameUI::SetComboMaxValue(uint32_t combo) {
    comboMaxNumb->SetValue(combo);
}

void GameUI::SetComboMaxScaleUp(bool scaleUp) {
    isComboMaxScaleUp_ = scaleUp;
    // Scales the number's align base rather than the number itself; switching off returns it to a
    // scale of 1.
    comboMaxNumb->AlignBase()->SetLocalScale(scaleUp ? comboMaxScaleUp : Engine::Vec3(1));
}

bool GameUI::PlayComboMaxEffext() const {
    return comboMaxEffect->Play();
}

void GameUI::SetPlayComboMaxEffext(bool play) {
    // The effect takes the maximum as it stands now, so SetComboMaxValue has to come before this.
    // It is handed over before the start, because the value also decides where the effect lies.
    if (play) comboMaxEffect->SetValue(ComboMaxValue());
    comboMaxEffect->SetPlay(play);
}

float GameUI::EnergyTailAnimProgress() const {
    return energyTailAnim->NormalizedTime();
}

void GameUI::SetEnergyTailAnimProgress(float progress) {
    // Folds both halves of the range onto one full run: 0.25 gives 0.5, 0.5 starts again at 0, and
    // 0.75 gives 0.5 once more. A progress of 1 also gives 0.
    energyTailAnim->SetNormalizedTime(2 * std::fmod(progress, 0.5f));
    // Applies the pose for the time just set, without waiting for the animation to play.
    energyTailAnim->Sample();
}

int32_t GameUI::NoMissCount() const {
    return noMissGauge->Count();
}

void GameUI::SetNoMissCount(int32_t count) {
    noMissGauge->SetCount(count);
}

int32_t GameUI::NoMissValue() const {
    return noMissGauge->Life();
}

void GameUI::SetNoMissValue(int32_t lives) {
    noMissGauge->SetLife(lives);
}

float GameUI::StarGauge() const {
    return star->FillAmount();
}

void GameUI::SetStarGauge(float value) {
    star->SetFillAmount(value);
}

void GameUI::SetStarGaugeWithoutAnimate(float value) {
    star->SetFillAmountWithoutAnimate(value);
}

int32_t GameUI::StarCount() const {
    return star->CollectCount();
}

void GameUI::ShowItem(int32_t slot, Unit::GameItemLabel::ItemType type, uint32_t value, bool usePercent) {
    const auto item = GetItem(slot);
    if (!item) return;

    item->SetVisible(true);
    item->SetItemType(type);
    item->SetValue(value);
    item->SetUsePercent(usePercent);
    // Follows the value and the percent setting, since both can change the width of the text.
    item->UpdateAlignment();
    // Clears what an earlier use of the slot may have left on show.
    item->HideConsume();
    // The box counts its elements from 0, so slot 1 is element 0. The label and its element are
    // switched together, here and in HideAllItems.
    itemRectBox->SetElemState(slot - 1, true);
}

void GameUI::HideAllItems() {
    item1->SetVisible(false);
    item2->SetVisible(false);
    itemRectBox->SetElemStateAll(false);
}

void GameUI::SetItemValue(int32_t slot, uint32_t value) {
    const auto item = GetItem(slot);
    if (!item) return;

    item->SetValue(value);
    // A new value may have another number of digits, so the label is aligned again.
    item->UpdateAlignment();
}

void GameUI::PlayItemConsumeAnim(int32_t slot, int32_t count) {
    if (const auto item = GetItem(slot)) item->PlayConsume(count);
}

bool GameUI::IsPlayingItemConsumeAnim(int32_t slot) const {
    const auto item = GetItem(slot);
    // A slot without a label counts as not playing.
    return item && item->IsPlayingConsume();
}

void GameUI::UpdateItemAlignments() {
    itemRectBox->UpdateAlignment();
}

Ref<Unit::GameItemLabel> GameUI::GetItem(int32_t slot) const {
    // Null for another slot number, which the callers here test before use.
    return slot == 1 ? item1 : slot == 2 ? item2 : nullptr;
}

}  // namespace Program::View::Content::Ingame::Play
