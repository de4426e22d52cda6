/*
 * Draws a piece's row: its title, level, stars, all-combo mark and the speaker of its preview.
 * SetMusicButton fills it from the data, and SetState chooses the looks that the later steps build
 * on. Whether the preview plays is kept apart from the animation, so that a row which is enabled
 * again can restart its clip.
 */
#include "screens/collection/music_button.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "screens/collection/composer_view_data.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

using Common::DifficultLabel;

namespace {

DifficultLabel::DiffType DifficultyOf(uint32_t category) {
    switch (category) {
        case 1: return DifficultLabel::DiffType::Normal;
        case 2: return DifficultLabel::DiffType::Technical;
        // Category 0 and unknown values alike count as Easy.
        default: return DifficultLabel::DiffType::Easy;
    }
}

}  // namespace

void MusicButton::SetMusicButton(const Shared<MusicViewData>& music) {
    SetText(music ? music->title : "");
    SetPlaySpeaker(music && music->play);
    // Comes before the mark and the level: it takes the mark away, and its state decides which of
    // the two labels SetDifficult writes to.
    SetState(music ? music->state : State::Locked);
    if (!music) return;

    // A locked piece has its stars hidden and bears no mark, so neither is filled in.
    if (music->state != State::Locked) {
        SetStar(music->star);
        SetAllCombo(music->allcomb);
    }
    SetDifficult({DifficultyOf(music->patternType), music->difficult, music->unknown});
}

void MusicButton::SetState(State state) {
    const bool isLocked = state == State::Locked;

    state_ = state;
    // The enum's order is the order of the looks: 0 Locked, 1 Opened, 2 Golden. Reordering it
    // would change what is shown.
    body->SetIndex(static_cast<int>(state));
    textColor->SetIndex(static_cast<int>(state));
    locked->SetVisible(isLocked);
    SetDifficultLocked(isLocked ? 0 : 1);
    SetStarsVisible(!isLocked);
    // Without this, a row reused for a locked piece would keep the mark of the piece before.
    SetAllCombo(AllComboState::None);
    SetInteractable(true);
}

void MusicButton::SetAllCombo(AllComboState state) {
    // Tier2 shows the effect and look 1, Tier1 look 0 without the effect, and None hides both. The
    // effect is handled first because it may exist without the mark.
    if (allcombFX) allcombFX->SetVisible(state == AllComboState::Tier2);
    if (!allcomb) return;

    allcomb->SetIndex(state == AllComboState::Tier2 ? 1 : 0);
    allcomb->SetVisible(state != AllComboState::None);
}

void MusicButton::SetDifficult(const DifficultLabel::Data& data) {
    (state_ == State::Locked ? lockedDifficultLabel : difficultLabel)->SetDifficult(data);
}

void MusicButton::SetDifficultLocked(int index) {
    difficultBase->SetIndex(index);
}

void MusicButton::SetStar(uint32_t count) {
    if (stars) stars->SetCollected(count);
}

bool MusicButton::StarsVisible() const {
    return stars && stars->IsVisibled();
}

void MusicButton::SetStarsVisible(bool visible) {
    if (stars) stars->SetVisible(visible);
}

bool MusicButton::Interactable() const {
    return button->Interactable();
}

void MusicButton::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

bool MusicButton::PlaySpeaker() const {
    return speakerAnimation->IsPlaying();
}

void MusicButton::SetPlaySpeaker(bool play) {
    isPreviewed_ = play;
    speakerImage->SetIndex(play ? 1 : 0);
    speakerFX->SetVisible(play);

    // Stopped in either case, so that a reused row does not carry a running clip over to its next
    // piece.
    speakerAnimation->Stop();
    if (play) speakerAnimation->Play();
}

void MusicButton::WhenCreated() {
    ManagedUIComponent::WhenCreated();
    // Reads onClickSpeaker at the press, so the list may replace it each time it hands out the
    // row.
    speakerButton->clicked.Add({this, [this] { onClickSpeaker(); }});
}

/// A clip stops with its node, and the preview does not.
void MusicButton::WhenEnabled() {
    if (isPreviewed_) speakerAnimation->Play();
}

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
