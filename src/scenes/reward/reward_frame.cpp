/*
 * Gives the reward popups a common frame and a common way to present a prize. BuildRewardFrame has
 * to come first: it makes the clip to which Spotlight adds its keys, and it sets the `forceBlind`
 * that StandAlone clears.
 */
#include "scenes/reward/reward_frame.h"

#include "scenes/kit/kit.h"
#include "scenes/result/celebration.h"
#include "views/popups/notice_popup.h"

namespace Program {

using namespace Kit;

RewardFrame BuildRewardFrame(Builder root, View::Pop::NoticePopup& popup, Vec2 size) {
    const Builder panel = PopupPanel(root, popup, size);
    PopupTitle(panel, popup);
    PopupMessage(panel.Child("Message").FillX(REWARD_PADDING, REWARD_PADDING).Top(102).Height(28), popup);
    Ok(panel, popup);
    popup.forceBlind = true;
    return {panel, Celebration::Opening(panel)};
}

void StandAlone(View::Pop::Popup& popup) {
    popup.forceHideScene = popup.forceSolo = true;
    popup.forceBlind = false;
}

Builder Spotlight(Builder place, Engine::Clip& opening) {
    // The surroundings grow with the height: 136 gives rays of 240 units and sparks that fly 124.
    const Vec2 size = place.GetRectTransform().Size();
    Celebration::Rays(FadeIn(place.Child("Rays").Size(size.y + 104, size.y + 104), 0.2f));

    const Builder prize = place.Child("Prize").Size(size);
    Celebration::Stamp(opening, prize, 0.12f, 1.5f);
    Celebration::Sparks(opening, place, 0.3f, size.y * 0.5f + 56);
    return prize;
}

}  // namespace Program
