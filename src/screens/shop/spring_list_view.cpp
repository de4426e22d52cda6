/*
 * Plays a list's entrance: the spring is softened, the content is pulled aside to spring back, and
 * a timed wait then restores the stiffness.
 */
#include "screens/shop/spring_list_view.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/scroll_view.h"

namespace Program::View::Content::Shop {

void SpringListView::PlayAnimation(float time) {
    // Must come before the spring is read below, or a restart during an entrance would save the
    // softened value as the one to restore.
    StopScrollWait();
    if (time == 0) return;

    const Ref<Engine::ScrollView> scroll = ScrollRect();
    const auto stiffen = [scroll, seconds = scroll->springSeconds](Wait::Handle&) { scroll->springSeconds = seconds; };
    scrollWait_ = Wait::Active(time, false, {scroll, stiffen});

    // An entrance of 2 seconds gives a spring of 0.5.
    scroll->springSeconds = time * 0.25f;
    PullAway(*scroll);
    anim->Restart(anim->DefaultClip()->Name());
}

void SpringListView::StopScrollWait() {
    if (scrollWait_) Wait::Stop(std::exchange(scrollWait_, nullptr), true, false);
}

void SpringListView::WhenDestroyed() {
    StopScrollWait();
    BaseListView::WhenDestroyed();
}

void SpringListView::PullAway(Engine::ScrollView& scroll) {
    scroll.content->SetAnchoredPosition({300, 0});
}

}  // namespace Program::View::Content::Shop
