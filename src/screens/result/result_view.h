#pragma once

#include "screens/labels/composer_info.h"
#include "screens/result/mission_page.h"
#include "screens/result/result_page.h"
#include "views/base/present_view.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content {

/// The screen after a play. One clip reveals it step by step, and the view turns the clip's marks into events.
class ResultView : public PresentView {
public:
    enum class State { Result, Mission };
    enum class Event { PlayTopInfo, PlayStar, PlayStarUnit, PlayScore, PlayStatistics, PlayNewRecord, Skip, Next };

    // Set by the scene, which starts on the result page.
    Ref<Engine::ClipPlayer> anim;
    Ref<Common::ComposerInfo> composer;
    Ref<Result::ResultPage> result;
    Ref<Result::MissionPage> mission;
    Ref<Common::CommonButton> skipButton, nextButton;

    State GetState() const { return state_; }
    void SetState(State state);

    const Ref<Result::ResultPage>& Result() const { return result; }
    const Ref<Result::MissionPage>& MissionPage() const { return mission; }
    const Ref<Common::CommonButton>& SkipButton() const { return skipButton; }
    const Ref<Common::CommonButton>& NextButton() const { return nextButton; }

    Shared<Engine::Sprite> ComposerImage() const { return composer->Picture(); }
    void SetComposerImage(Shared<Engine::Sprite> sprite) { composer->SetPicture(std::move(sprite)); }
    void ComposerImageVisible(bool visible) { composer->PictureVisible(visible); }
    std::string ComposerName() const { return composer->ComposerName(); }
    void SetComposerName(std::string_view name) { composer->SetComposerName(name); }
    std::string MusicTitle() const { return composer->Title(); }
    void SetMusicTitle(std::string_view title) { composer->SetTitle(title); }
    void SetDifficult(const Common::DifficultLabel::Data& data) { composer->SetDifficult(data); }

    void SetComposerStatPoint(uint32_t point) { composer->SetComposerStatPoint(point); }
    void SetComposerStatText(std::string_view caption) { composer->SetComposerStatText(caption); }
    void ComposerStatVisible(bool visible) { composer->ComposerStatVisible(visible); }
    void SetComposerBonusText(std::string_view text) { result->SetStatBonus(text); }
    void PianoObjectVisible(bool visible) { result->PianoObject()->SetVisible(visible); }
    void SetPianoBonusText(std::string_view text) { result->SetPianoBonus(text); }

    void SetNextButtonText(std::string_view text) { nextButton->SetText(text); }
    /// True offers Next, and false Skip.
    void SetInteracables(bool canGoOn);

    /// Whether the clip plays. A page without animation ignores the setter.
    bool Play() const;
    void SetPlay(bool plays);
    /// Shows what the end of the clip shows.
    void SkipResultAnim();

    // The clip's marks. They too do nothing for a page without animation.
    void OnStartPlayTopInfo() { Announce(Event::PlayTopInfo); }
    void OnStartPlayStar() { Announce(Event::PlayStar); }
    void OnStartPlayScore();
    void OnStartPlayStatistics() { Announce(Event::PlayStatistics); }
    void OnStartPlayNewRecord();

    // The same steps for a clip that calls them whatever the page: these raise their event in any case.
    void OnPlayTopInfo() { DoEvent(Event::PlayTopInfo); }
    void OnPlayStar() { DoEvent(Event::PlayStar); }
    void OnPlayStarUnit() { DoEvent(Event::PlayStarUnit); }
    void OnPlayScore() { DoEvent(Event::PlayScore); }
    void OnPlayStatistics() { DoEvent(Event::PlayStatistics); }
    void OnPlayNewRecord() { DoEvent(Event::PlayNewRecord); }
    void OnClickSkip() { DoEvent(Event::Skip); }
    void OnClickNext() { DoEvent(Event::Next); }

protected:
    void WhenCreated() override;

private:
    void Announce(Event step);
    void OnStartPlayStarUnit(int index);

    State state_ = State::Result;
};

}  // namespace Program::View::Content
