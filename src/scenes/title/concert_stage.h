#pragma once

#include "platform/engine/scene/builder.h"

namespace Program::View::Content::Loading {
class BasicLoadingPage;
}

namespace Program {

/// The title's artwork, stretched over `root`: the game's name beside a grand piano under the spotlights. It becomes
/// the page's body and lights.
void BuildConcertStage(Engine::Builder root, View::Content::Loading::BasicLoadingPage& page);

}  // namespace Program
