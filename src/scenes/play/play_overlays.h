#pragma once

#include "platform/engine/scene/builder.h"

namespace Program::View::Content::Ingame {
class GameoverView;
class PauseMenuView;

namespace Play {
class GameIntro;
}
}  // namespace Program::View::Content::Ingame

namespace Program::View::Content::Sync {
class RetryView;
}

namespace Program {

// What is laid over the play field. Each `root` covers the screen.

View::Content::Ingame::Play::GameIntro& BuildIntro(Engine::Builder root);

// These start inactive.
View::Content::Ingame::PauseMenuView& BuildPauseMenu(Engine::Builder root);
View::Content::Ingame::GameoverView& BuildGameover(Engine::Builder root);
View::Content::Sync::RetryView& BuildRetry(Engine::Builder root);

}  // namespace Program
