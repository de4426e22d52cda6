#pragma once

#include <map>

#include "screens/composer_stat/description.h"
#include "screens/composer_stat/exp_timeline.h"
#include "screens/composer_stat/speed_controller.h"
#include "screens/labels/composer_stat_label.h"
#include "views/popups/notice_popup.h"
#include "views/widgets/common_button.h"

namespace Program::View::Pop::Content {

/// The experience that a play has earned with its composer: the bar fills level after level while the bonuses are
/// named in turn. OK waits for the bar, which can be skipped.
class StatUpPopup : public NoticePopup {
public:
    using ExpTimeline = View::Content::ComposerStat::ExpTimeline;

    /// StatUp comes with each level that shows, and once more before Done; Next comes with the close.
    enum class Event { StatUp, GaugeStart, Skip, Done, Next };
    enum class Layout { TotalExp, StatUp, MaxStat };
    enum class State { Stopped, Playing, Done };

    struct DescriptionData {
        std::string text1, text2 = {};
    };

    struct StatViewData {
        int stat = 0;
        int expNext = 0;  ///< What it takes to leave the level.
    };

    struct Params : NoticePopup::Params {
        Shared<Engine::Sprite> sprite;
        std::string statText, expText, statUpText, statUpDescText, maxStatText, maxStatDescText;
        int stat = 0, exp = 0;  ///< Before the gain.
        int increasedExp = 0;
        int statMax = 0;
        bool isAleadyMax = false, isIntoMax = false;
        std::string expCurFormat = "{0}", expMaxFormat = "{0}";
        std::vector<DescriptionData> descriptions;
        std::map<int, StatViewData> statViewDatas;  ///< Every level that the bar passes, and the one below the top.
        float beginAnimTime = 0, descriptionShownTime = 0;
        bool forceEnableOk = false;
    };

    // Set by the scene.
    Ref<Engine::Image> targetImage;
    Ref<View::Content::ComposerStat::SpeedController> speedController;
    Ref<Engine::Image> gauge;
    Ref<Engine::Text> expCurText, expMaxText;
    Ref<View::Content::ComposerStat::Description> description;
    Ref<Common::ComposerStatLabel> leftStatLabel, rightStatLabel;
    Ref<Engine::ClipPlayer> leftStatAnim, rightStatAnim;
    Ref<Engine::Node> totalExpLayout, statUpLayout, maxStatLayout;
    Ref<Engine::Text> totalExpText, totalExpValue, statUpText, statUpDescText, maxStatText, maxStatDescText;
    Ref<Engine::ClipPlayer> animMaxStat;
    std::vector<Ref<Engine::ClipPlayer>> anims;  ///< A skip finishes them.
    Ref<Common::CommonButton> skipButton;        ///< Optional.

    /// Truncates, but takes a value that is at most 0.0001 short of a whole number for that number.
    static int ToInt(float value);
    static float CalculateTimeToProgress(float time);
    static float CalculateProgressToTime(float progress) { return ExpTimeline::TOTAL_TIME * progress; }

    bool Play() const { return state_ == State::Playing; }
    void SetPlay(bool plays);
    bool IsDone() const { return state_ == State::Done; }
    bool IsStopped() const { return state_ == State::Stopped; }
    float CurrentTime() const { return progressiveTime_; }
    float Progress() const { return CalculateTimeToProgress(progressiveTime_); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    const Ref<Common::CommonButton>& SkipButton() const { return skipButton; }

    /// The next frame shows the end.
    void Skip();

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnClose() override;
    void LateEachFrame() override;

private:
    int Need(int stat) const;
    bool IsWaitingToBegin(float delta);
    void CycleDescriptions(float delta);
    void UpdateButtons();
    void Advance(float delta);

    void ShowTexts();
    void ShowExp(int stat, float exp);
    void UpdateStatLabel(int stat, bool up);
    void SetLayout(Layout layout);
    void ShowDescription(int index, bool animate);

    Shared<Params> params_;
    ExpTimeline timeline_;
    State state_ = State::Stopped;
    float progressiveTime_ = 0;
    float speed_ = 1;
    int lastCurrentStat_ = 0;  ///< On the left label.

    bool isPlayingBeginAnim_ = false, isPlayingDetailUpAnim_ = false;
    float waitForBeginAnimTimer_ = 0, waitForDetailAnimTimer_ = 0;
    int index_ = 0;  ///< Of the next description.
};

}  // namespace Program::View::Pop::Content
