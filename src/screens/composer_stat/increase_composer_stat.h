#pragma once

#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"
#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::ComposerStat {

/// One bonus, over a gauge of how near it is to its largest.
class IncreaseGaugeLabel : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Image> icon;
    Ref<Engine::Text> head, value;
    Ref<Engine::Image> gauge;

    Shared<Engine::Sprite> Icon() const { return icon->GetSprite(); }
    void SetIcon(Shared<Engine::Sprite> sprite) { icon->SetSprite(std::move(sprite)); }
    std::string Head() const { return Elements::TextOf(head); }
    void SetHead(std::string_view text) { Elements::SetText(head, text); }
    std::string Value() const { return Elements::TextOf(value); }
    void SetValue(std::string_view text) { Elements::SetText(value, text); }
    float FillAmount() const { return gauge->FillAmount(); }
    void SetFillAmount(float amount) { gauge->SetFillAmount(amount); }
};

/// What the player's level with a composer adds to the gold and the score of a play.
class IncreaseComposerStat : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> levelBonusTitle;  ///< Optional.
    Ref<IncreaseGaugeLabel> gameMoneyLabel, scoreLabel;

    std::string LevelBonusTitle() const { return Elements::TextOf(levelBonusTitle); }
    void SetLevelBonusTitle(std::string_view text) { Elements::SetText(levelBonusTitle, text); }

    /// For the values that are set afterwards.
    const std::string& BonusFormat() const { return bonusTextFormat_; }
    void SetBonusFormat(std::string format) { bonusTextFormat_ = std::move(format); }

    void SetGameMoneyHeadText(std::string_view text) { gameMoneyLabel->SetHead(text); }
    /// Reads back the gauge's fill: the value is only ever shown.
    double IncreaseGameMoney() const { return gameMoneyLabel->FillAmount(); }
    void SetIncreaseGameMoney(double percent) { gameMoneyLabel->SetValue(Engine::Format(bonusTextFormat_, percent)); }
    void SetGameMoneyFillAmount(float amount) { gameMoneyLabel->SetFillAmount(amount); }

    void SetScoreHeadText(std::string_view text) { scoreLabel->SetHead(text); }
    double IncreaseScore() const { return scoreLabel->FillAmount(); }
    void SetIncreaseScore(double percent) { scoreLabel->SetValue(Engine::Format(bonusTextFormat_, percent)); }
    void SetScoreFillAmount(float amount) { scoreLabel->SetFillAmount(amount); }

private:
    std::string bonusTextFormat_ = "{0}%_";
};

}  // namespace Program::View::Content::ComposerStat
