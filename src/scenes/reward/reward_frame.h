#pragma once

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/palette.h"

namespace Program::View::Pop {
class NoticePopup;
class Popup;
}  // namespace Program::View::Pop

namespace Program {

inline constexpr float REWARD_PADDING = 40;
/// When, in its opening, a reward has landed in its place.
inline constexpr float REWARD_LANDED = 0.45f;

struct RewardFrame {
    Engine::Builder panel;
    Engine::Clip& opening;
};

/// A panel with the popup's title, its message and its OK button. The room between them starts 140 units from the top.
RewardFrame BuildRewardFrame(Engine::Builder root, View::Pop::NoticePopup& popup, Engine::Vec2 size);

/// Has the popup stand alone before the background, which its owner changes for the occasion.
void StandAlone(View::Pop::Popup& popup);

/// Rays and sparks around `place`, which must have a size. Gives the child that is stamped down between them.
Engine::Builder Spotlight(Engine::Builder place, Engine::Clip& opening);

}  // namespace Program
