#pragma once

#include "toolkit/animation/number_text_anim_controller.h"
#include "views/base/base_view.h"
#include "views/widgets/additional_comment_player.h"

namespace Program::View::Content::Result {

namespace LeagueBonusPageUnit {

/// One condition that earns a bonus score. Every part may be missing.
class ScoreBonusElement : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::IndexedImage> indexedIcon;
    Ref<Engine::Text> iconName;
    std::vector<Ref<Common::IndexedColor>> indexedClearColor;  ///< 1 when the condition was met.
    Ref<Engine::Text> scoreText;
    Ref<Engine::ClipPlayer> anim;

    void SetIconIndex(int index);
    void SetIconName(std::string_view name);
    void SetClearColorIndex(int index);
    void SetIsClear(bool isClear) { SetClearColorIndex(isClear ? 1 : 0); }
    void SetScore(uint32_t score);

    void Play();
    void Skip();
};

}  // namespace LeagueBonusPageUnit

/// The bonus scores of a league play, side by side.
class LeagueBonusPage : public BaseView {
public:
    using Element = LeagueBonusPageUnit::ScoreBonusElement;

    enum class Item { Piano, Stat, Difficult, Accuracy, AllCombo, Fade, Speed };

    // Set by the scene.
    Ref<Engine::Image> composerImage;
    Ref<Engine::Text> score;
    int currentScore = 0;
    Ref<Engine::ClipPlayer> totalScoreAnimation;
    Ref<Ext::Quelt3D::UI::NumberTextAnimController> scorePlayer;
    std::vector<Ref<Element>> scoreBonuses;  ///< In the order of Item.
    Ref<Common::AdditionalCommentPlayer> commentPlayer;

    void SetComposerImage(Shared<Engine::Sprite> sprite);
    int Score() const { return currentScore; }
    const Ref<Ext::Quelt3D::UI::NumberTextAnimController>& ScorePlayer() const { return scorePlayer; }
    const Ref<Common::AdditionalCommentPlayer>& CommentPlayer() const { return commentPlayer; }

    int ScoreBonusCount() const { return static_cast<int>(scoreBonuses.size()); }
    /// None when the page has no such element.
    Ref<Element> GetBonusElemnt(Item item) const;

    void Play() { commentPlayer->Play(); }
};

}  // namespace Program::View::Content::Result
