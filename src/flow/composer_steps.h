#pragma once

#include "content/composers/composer.h"
#include "core/present/contents_present.h"
#include "flow/composer_page_options.h"
#include "views/background/background_animate_image.h"

namespace Program::View::Common {
class PlayCategoryHolder;
}

/// The steps that the screens of the collection and the league take in the same way.
namespace Program::Presents::Helper::ComposerSteps {

using Model::Service::Content::Composer;
using Model::Service::Content::Music;

/// Where a screen's open argument leads.
struct Destination {
    Engine::Shared<Composer> composer;  ///< Null for the one who was last selected.
    int musicIndex = -1;                ///< Among their collectable pieces; -1 leaves the choice to the page.
    bool opensDetail = false;
};

/// Hides the present's view until Present::Show, and sets up all that lies around it.
void BeginScreen(View::BackgroundAnimateImage::Background background, View::Common::PlayCategoryHolder& categories);
/// Adds a task to the present's state, which runs `next` on the second frame in which `isLoaded` holds.
void AwaitLoading(Core::Present& present, Engine::Delegate<bool()> isLoaded, Engine::Action next);
/// Also makes its composer and its piece the selected ones.
Destination SelectDestination(const ComposerPageOptions& options);

/// The item listener of the detail page.
void OnClickItem(int buttonIndex, bool use);
/// Answers the choice of a piece with its sound: `onPlayable` runs, or a popup offers the way to the stage that unlocks
/// it. A piece that no stage unlocks gets no popup.
void AnswerChoice(Core::ContentsPresentBase& present, const Music& music, bool isPlayable,
                  const Engine::Action& onPlayable);

void GoBackToLobby(Core::ContentsPresentBase& present);

}  // namespace Program::Presents::Helper::ComposerSteps
