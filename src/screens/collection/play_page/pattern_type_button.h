/*
 * Puts one chart's title, difficulty, stars, score and all-combo mark on a button by handing each
 * to a child widget. Apart from the score, which has a field of its own, the values are read back
 * from those widgets. The inline methods dereference the widgets directly, so the scene has to set
 * them before the first call.
 */
#pragma once

#include "platform/engine/controls/button.h"
#include "screens/labels/achievable_star.h"
#include "screens/labels/difficult_label.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

/// One chart of a piece, with the player's record on it.
class PatternTypeButton : public Common::ManagedUIComponent {
public:
    using DiffType = Common::DifficultLabel::DiffType;

    // Set by the scene.
    Ref<Engine::Text> title, description;
    Ref<Engine::Button> button;
    Ref<Common::Stars> stars;
    Ref<Common::AchievableStar> starAchieve;
    Ref<Common::IconLabel> score;  ///< Its icon is the all-combo mark.
    Ref<Common::DifficultLabelTypeB> difficult;
    Ref<SharedStatus> grey;  ///< Covers a button that is not focused.

    std::string Title() const;
    void SetTitle(std::string_view text);
    std::string Description() const;
    void SetDescription(std::string_view text);

    const Ref<Engine::Button>& Button() const { return button; }
    bool Interactable() const { return button->Interactable(); }
    void SetInteractable(bool value) { button->SetInteractable(value); }

    // Hands `stars` over together with the tier and the count, and keeps neither number here.
    void SetStar(int tier, uint32_t starCount) { starAchieve->SetAchievePostProcess(stars, tier, starCount); }
    uint32_t Score() const { return scoreValue_; }
    /// 0 shows no text.
    void SetScore(uint32_t value);
    // The icon's visibility is the only record of the flag in this class.
    bool IsAllCombo() const { return score->IconVisible(); }
    void SetIsAllCombo(bool value) { score->SetIconVisible(value); }

    void SetDifficult(DiffType type, uint32_t level, bool unknownLevel) {
        difficult->SetDifficult(type, level, unknownLevel);
    }
    DiffType DifficultType() const { return difficult->GetType(); }
    uint32_t Level() const { return difficult->Level(); }

    // The cover is separate from the button's interactable flag, which SetInteractable sets.
    bool IsShowGrey() const { return grey->IsVisibled(); }
    void SetIsShowGrey(bool value) { grey->SetVisible(value); }

private:
    // Starts at 0, and changes only together with the text, in SetScore.
    uint32_t scoreValue_ = 0;
};

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
