#pragma once

#include <string>
#include <string_view>

#include "screens/labels/difficult_label.h"
#include "screens/labels/stars.h"
#include "views/base/elements.h"

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

struct MusicViewData;

/// One piece on a composer's card, with the button of its preview. A locked one can be pressed too.
class MusicButton : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class State { Locked, Opened, Golden };
    enum class AllComboState { None, Tier1, Tier2 };

    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> text;
    Ref<Common::IndexableComponent> body, textColor;
    Ref<SharedStatus> locked;
    Ref<Common::IndexableComponent> difficultBase;  ///< 0 locked, 1 unlocked.
    Ref<Common::DifficultLabel> lockedDifficultLabel, difficultLabel;
    Ref<Common::Stars> stars;                 ///< Optional, like the mark and its effect.
    Ref<Common::IndexableComponent> allcomb;  ///< 0 the first tier, 1 the second.
    Ref<SharedStatus> allcombFX;
    Ref<Engine::Button> speakerButton;
    Ref<Engine::ClipPlayer> speakerAnimation;
    Ref<Common::IndexableComponent> speakerImage;  ///< 0 idle, 1 playing.
    Ref<SharedStatus> speakerFX;

    // Set by the owner.
    Action onClickSpeaker;

    /// Null shows a locked piece without a title.
    virtual void SetMusicButton(const Shared<MusicViewData>& music);

    State GetState() const { return state_; }
    /// Also takes the all-combo mark away.
    void SetState(State state);
    void SetAllCombo(AllComboState state);
    /// On the label of the present state.
    void SetDifficult(const Common::DifficultLabel::Data& data);
    void SetDifficultLocked(int index);
    void SetStar(uint32_t count);
    bool StarsVisible() const;
    void SetStarsVisible(bool visible);

    std::string Text() const { return Elements::TextOf(text); }
    void SetText(std::string_view title) { Elements::SetText(text, title); }
    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool PlaySpeaker() const;
    void SetPlaySpeaker(bool play);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    State state_ = State::Locked;
    bool isPreviewed_ = false;
};

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
