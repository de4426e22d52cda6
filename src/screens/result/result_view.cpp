/*
 * Runs the screen after a play: it switches between the result and mission pages, controls the
 * reveal clip and turns clip marks and button clicks into events. The marks pass through Announce,
 * which drops them when the result page uses no animation. Skipping finishes the clip and the
 * result page, then offers Next.
 */
#include "screens/result/result_view.h"

#include "platform/engine/animation/clip_player.h"

namespace Program::View::Content {

void ResultView::WhenCreated() {
    PresentView::WhenCreated();
    skipButton->BindClickListener({this, &ResultView::OnClickSkip});
    nextButton->BindClickListener({this, &ResultView::OnClickNext});
    result->SetOnPlayStar({this, &ResultView::OnStartPlayStarUnit});
}

void ResultView::SetState(State state) {
    // state_ starts as Result, so a first call with Result returns here and relies on the scene
    // already showing that page.
    if (std::exchange(state_, state) == state) return;

    result->SetVisible(state == State::Result);
    mission->SetVisible(state == State::Mission);
    if (state == State::Result || state == State::Mission) ComposerImageVisible(true);
}

void ResultView::SetInteracables(bool canGoOn) {
    nextButton->SetInteractable(canGoOn);
    skipButton->SetVisible(!canGoOn);
    skipButton->SetInteractable(!canGoOn);
}

bool ResultView::Play() const {
    return anim->IsPlaying();
}

void ResultView::SetPlay(bool plays) {
    if (!result->UseAnimation()) return;

    if (plays) {
        anim->Play();
    } else {
        anim->Stop();
    }
}

void ResultView::SkipResultAnim() {
    Common::FinishClip(anim);
    result->Skip();

    // Seeking calls no marks, and so not the last one either.
    SetInteracables(true);
}

void ResultView::OnStartPlayScore() {
    if (result->UseAnimation()) result->PlayScore();
    Announce(Event::PlayScore);
}

void ResultView::OnStartPlayNewRecord() {
    if (result->NewRecord()) Announce(Event::PlayNewRecord);
}

void ResultView::OnStartPlayStarUnit(int index) {
    // Stars count from 0: with two collected, indices 0 and 1 raise the event and 2 does not. The
    // comparison is safe between signed and unsigned, so a negative index would count as less.
    if (std::cmp_less(index, result->CollectedStar())) Announce(Event::PlayStarUnit);
}

void ResultView::Announce(Event step) {
    if (result->UseAnimation()) DoEvent(step);
}

}  // namespace Program::View::Content
