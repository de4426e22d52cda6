/*
 * Decides which parts of the play screen are on show and writes the glyphs of the chosen options.
 * ResetGameLayout turns a layout into a set of switches, most of them sent through the setters
 * below. The getters ask the nodes themselves, so they also reflect a change made elsewhere. The
 * mission and league panels may be absent, and their methods allow for that.
 */
#include "play/hud/game_ui.h"

#include "play/hud/game_league.h"
#include "play/hud/game_mission.h"
#include "play/hud/game_star.h"
#include "play/hud/max_combo_effect.h"
#include "play/hud/no_miss_gauge.h"
#include "screens/labels/bgm_info_label.h"
#include "toolkit/animation/number_animation_controller.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/layout/image_text_box.h"
#include "toolkit/layout/number_box.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Content::Ingame::Play {

void GameUI::ResetGameLayout(GameLayout layout, bool hasMission) {
    gameLayout = layout;
    // Sync shows the two readouts of delta seconds in place of the score, combo, items and pause
    // button.
    const bool scored = layout != GameLayout::Sync;
    // MasterTour keeps the life display but shows the no-miss gauge where other scored layouts
    // have energy and stars.
    const bool countsMisses = layout == GameLayout::MasterTour;

    SetLifeActive(scored);
    SetEnergyActive(scored && !countsMisses);
    SetStarActive(scored && !countsMisses);
    SetNoMissActive(countsMisses);
    SetLeagueActive(layout == GameLayout::League);
    // Depends on the caller's flag alone, so a mission can go with any layout.
    SetMissionActive(hasMission);

    SetItemActive(scored);
    judgeCombo->SetActive(scored);
    scoreAnim->SetActive(scored);
    comboMaxNumb->SetActive(scored);
    comboMaxEffect->SetActive(scored);
    bgmInfo->SetActive(scored);
    pause->GetNode().SetActive(scored);
    pause->SetEnabled(scored);

    judgeDeltaSeconds->SetActive(!scored);
    sumDeltaSecondsNumb->SetActive(!scored);
}

void GameUI::ShowInformations(int32_t speed, NoteVisibleOption visible, SequencerType seqType, bool master) {
    // Glyphs are appended, so without this a second call would add to those of the first.
    options->ClearText();

    // A speed of 0 or less shows no glyph, 1 and 2 have their own, and 3 or more shows option3X.
    if (speed > 0) options->Append(speed == 1 ? option1X : speed == 2 ? option2X : option3X);
    if (visible == NoteVisibleOption::FadeIn) options->Append(optionFadeIn);
    if (visible == NoteVisibleOption::FadeOut) options->Append(optionFadeOut);
    // The null character stands for no glyph and ends the condition as false.
    if (const char pattern = PatternGlyph(seqType, master)) options->Append(pattern);

    options->UpdateElements();
}

void GameUI::HideInformations() {
    options->ClearText();
}

void GameUI::Clear() {
    energyGauge->Optimize();
    // Only puts the background sprites in place; the stars keep their fill.
    star->Optimize();
}

bool GameUI::LifeActive() const {
    return life->GetNode().IsActive();
}

void GameUI::SetLifeActive(bool active) {
    life->GetNode().SetActive(active);
}

bool GameUI::EnergyActive() const {
    // Speaks for energyGauge too, as SetEnergyActive switches both nodes together.
    return energy->GetNode().IsActive();
}

void GameUI::SetEnergyActive(bool active) {
    energy->GetNode().SetActive(active);
    energyGauge->GetNode().SetActive(active);
}

bool GameUI::NoMissActive() const {
    return noMissGauge->GetNode().IsActive();
}

void GameUI::SetNoMissActive(bool active) {
    noMissGauge->GetNode().SetActive(active);
}

bool GameUI::StarActive() const {
    return star->IsActive();
}

void GameUI::SetStarActive(bool active) {
    // The row switches each star's fill and effect along with its own node.
    star->SetIsActive(active);
}

bool GameUI::MissionActive() const {
    // Without a mission panel this is false, and SetMissionActive does nothing.
    return mission && mission->GetNode().IsActive();
}

void GameUI::SetMissionActive(bool active) {
    if (mission) mission->Switch(active);
}

bool GameUI::LeagueActive() const {
    return league && league->GetNode().IsActive();
}

void GameUI::SetLeagueActive(bool active) {
    if (league) league->Switch(active);
}

void GameUI::SetItemActive(bool active) {
    itemRectBox->SetActive(active);
}

// The letters of the glyphs' names are not those of the types.
char GameUI::PatternGlyph(SequencerType seqType, bool master) const {
    // Master comes before the type: type A gives optionSeqTypeB, but with master it gives
    // optionSeqTypeD.
    if (master) return optionSeqTypeD;

    switch (seqType) {
        case SequencerType::A: return optionSeqTypeB;
        case SequencerType::B: return optionSeqTypeC;
        case SequencerType::C: return optionSeqTypeA;
        default: return '\0';
    }
}

}  // namespace Program::View::Content::Ingame::Play
