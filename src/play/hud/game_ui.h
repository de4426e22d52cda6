#pragma once

#include <cstdint>
#include <vector>

#include "play/hud/energy_gauge.h"
#include "play/hud/game_item_label.h"
#include "play/judgement.h"
#include "play/play_types.h"
#include "toolkit/components/ui_cache.h"

namespace Ext::Quelt3D {
class Box2d;
}

namespace Ext::Quelt3D::UI {
class ImageTextBox;
class NumberAnimationController;
class SpritesComponent;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Common {
class BgmInfoLabel;
}

namespace Program::View::Content::Ingame::Play {

namespace Unit {
class GameLeague;
class GameMission;
class GameStar;
class MaxComboEffect;
class NoMissGauge;
}  // namespace Unit

/// The heads-up display of a play. The game player drives it, and it never calls back. Nothing that is called during
/// a play allocates.
class GameUI : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    using GameLayout = Play::GameLayout;
    using NumberBox = Ext::Quelt3D::UI::NumberBox;
    using UIAnim = Ext::Quelt3D::UI::UIAnim;
    using UICache = Ext::Quelt3D::UI::UICache;

    // Set by the scene.
    Ref<SharedStatus> life;  ///< Holds the energy gauge and the no-miss gauge.
    Ref<SharedStatus> energy;
    Ref<Unit::EnergyGauge> energyGauge;
    Ref<Engine::Node> energyTail;
    Ref<UIAnim> energyTailAnim;
    Ref<Unit::NoMissGauge> noMissGauge;
    GameLayout gameLayout = GameLayout::Basic;
    Ref<Unit::GameStar> star;

    float judgeOneLinePosY = 60, judgeTwoLinePosY = 95;  ///< The word alone, and over a number.
    UICache judgeBase, judgeText;
    std::vector<Ref<UIAnim>> judgeTextAnims;                   ///< For other notes, and for long ones.
    Ref<Ext::Quelt3D::UI::SpritesComponent> judgeTextSprites;  ///< By judgement.
    Ref<NumberBox> judgeCombo, judgeDeltaSeconds;
    UICache judgeEffBase, judgeLight;
    std::vector<Ref<UIAnim>> judgeLightAnims;  ///< As judgeTextAnims.
    Ref<UIAnim> judgeMarvTextEffAnim, judgeMarvEffAnim;
    Ref<SharedStatus> judgeMarvTextEffStatus, judgeMarvEffStatus;
    std::vector<Ref<NumberBox>> judgeStatistics;  ///< By judgement; an entry may be missing.

    Ref<Ext::Quelt3D::UI::NumberAnimationController> scoreAnim;
    Ref<NumberBox> comboMaxNumb;
    Engine::Vec3 comboMaxScaleUp{2, 2, 1};  ///< While a new maximum is being set.
    Ref<Unit::MaxComboEffect> comboMaxEffect;
    Ref<NumberBox> sumDeltaSecondsNumb;

    Ref<Common::BgmInfoLabel> bgmInfo;
    Ref<Unit::GameMission> mission;  ///< May be absent.
    Ref<Unit::GameLeague> league;    ///< May be absent.

    Ref<Ext::Quelt3D::UI::ImageTextBox> options;
    char option1X = '1', option2X = '2', option3X = '3';
    char optionFadeIn = 'a', optionFadeOut = 'b';
    char optionSeqTypeA = '!', optionSeqTypeB = '@', optionSeqTypeC = '#', optionSeqTypeD = '$';

    Ref<Ext::Quelt3D::Box2d> pause;
    Ref<Ext::Quelt3D::UI::RectBox> itemRectBox;
    Ref<Unit::GameItemLabel> item1, item2;

    /// Shows the parts of that layout and hides the others.
    void ResetGameLayout(GameLayout layout, bool hasMission);
    GameLayout GetGameLayout() const { return gameLayout; }

    /// The row of option icons.
    void ShowInformations(int32_t speed, NoteVisibleOption visible, SequencerType seqType, bool master);
    void HideInformations();

    /// Resets the energy gauge's frames and the stars' backgrounds.
    void Clear();

    const Ref<Unit::GameMission>& Mission() const { return mission; }
    const Ref<Unit::GameLeague>& League() const { return league; }
    const Ref<Common::BgmInfoLabel>& BgmInfo() const { return bgmInfo; }
    const Ref<Ext::Quelt3D::Box2d>& Pause() const { return pause; }

    // Which parts are shown. An absent panel stays hidden.
    bool LifeActive() const;
    void SetLifeActive(bool active);
    bool EnergyActive() const;
    void SetEnergyActive(bool active);
    bool NoMissActive() const;
    void SetNoMissActive(bool active);
    bool StarActive() const;
    void SetStarActive(bool active);
    bool MissionActive() const;
    void SetMissionActive(bool active);
    bool LeagueActive() const;
    void SetLeagueActive(bool active);
    void SetItemActive(bool active);

    // The judgement (game_ui_judgement.cpp).

    /// Replaces the judgement on show. It stays for as long as its text's animation runs.
    void PlayJudge(Judgement judge, float deltaSeconds, uint32_t combo, bool isLong);
    void StopJudge();
    /// To be called each frame.
    void UpdateJudges();
    bool IsPlayingJudgeFx() const;
    float JudgeSpeed() const;
    void SetJudgeSpeed(float speed);

    /// A judgement without a counter is ignored, and reads 0.
    void SetJudgeStatistics(Judgement judge, uint32_t count);
    uint32_t GetJudgeStatistics(Judgement judge) const;

    /// The average timing: written in seconds, and read as shown, in hundredths without their sign.
    uint32_t SumDeltaSecondsValue() const;
    void SetSumDeltaSecondsValue(float seconds);
    void ResetSumDelta();

    // Score, gauges and items (game_ui_values.cpp).

    /// The score on show. Setting it jumps; setting the next value rolls.
    uint32_t ScoreValue() const;
    void SetScoreValue(uint32_t score);
    uint32_t ScoreNextValue() const;
    void SetScoreNextValue(uint32_t score);
    bool IsPlayingScore() const;
    /// To be called each frame.
    void UpdateScore();

    uint32_t ComboMaxValue() const;
    void SetComboMaxValue(uint32_t combo);
    bool ComboMaxScaleUp() const { return isComboMaxScaleUp_; }
    void SetComboMaxScaleUp(bool scaleUp);
    bool PlayComboMaxEffext() const;
    void SetPlayComboMaxEffext(bool play);

    const std::vector<Unit::EnergyRange>& EnergyRanges() const { return energyGauge->Ranges(); }
    void SetEnergyRanges(std::vector<Unit::EnergyRange> ranges) { energyGauge->SetRanges(std::move(ranges)); }
    /// The fill's target. Setting it jumps; playing it glides.
    float EnergyValue() const { return energyGauge->FillAmount(); }
    void SetEnergyValue(float value) { energyGauge->SetFillAmount(value); }
    void PlayEnergyValue(float target) { energyGauge->PlayValue(target); }
    void SetEnergyAnimState(Unit::EnergyGauge::State state) { energyGauge->SetState(state); }
    float EnergyAnimProgress() const { return energyGauge->NormalizedAnimIndex(); }
    void SetEnergyAnimProgress(float progress) { energyGauge->SetNormalizedAnimIndex(progress); }
    void StopEnergyGauge() { energyGauge->Stop(); }
    /// The tail's animation runs twice while the value goes from 0 to 1.
    float EnergyTailAnimProgress() const;
    void SetEnergyTailAnimProgress(float progress);

    /// The lives in use, and those that are left.
    int32_t NoMissCount() const;
    void SetNoMissCount(int32_t count);
    int32_t NoMissValue() const;
    void SetNoMissValue(int32_t lives);

    /// 0..1 over the whole row of stars.
    float StarGauge() const;
    void SetStarGauge(float value);
    void SetStarGaugeWithoutAnimate(float value);
    int32_t StarCount() const;

    // The item slots are 1 and 2; any other is ignored.
    void ShowItem(int32_t slot, Unit::GameItemLabel::ItemType type, uint32_t value, bool usePercent);
    void HideAllItems();
    void SetItemValue(int32_t slot, uint32_t value);
    void PlayItemConsumeAnim(int32_t slot, int32_t count);
    bool IsPlayingItemConsumeAnim(int32_t slot) const;
    void UpdateItemAlignments();
    Ref<Unit::GameItemLabel> GetItem(int32_t slot) const;

private:
    char PatternGlyph(SequencerType seqType, bool master) const;
    void PlaceJudge(float y);
    void PlayJudgeLights(Judgement judge, bool isLong);

    bool isComboMaxScaleUp_ = false;
};

}  // namespace Program::View::Content::Ingame::Play
