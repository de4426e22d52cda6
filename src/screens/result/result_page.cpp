/*
 * Counts the score up from zero, or brings the whole page to its final state at once.
 */
#include "screens/result/result_page.h"

namespace Program::View::Content::Result {

void ResultPage::PlayScore() {
    score->SetValue(0);
    score->SetNext(scoreValue_);
}

void ResultPage::Skip() {
    stars->SetVisible(true);
    statistics->SetVisible(true);
    statistics->Skip();

    // PlayScore sets the target that FinishCount then completes, so this order matters.
    PlayScore();
    FinishCount(*score);

    for (const Ref<Engine::ClipPlayer>& anim : anims) Common::FinishClip(anim);
    commentPlayer->Stop();
}

}  // namespace Program::View::Content::Result
