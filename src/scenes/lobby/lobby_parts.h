#pragma once

#include "platform/engine/scene/builder.h"

namespace Program::View::Content::Lobby {
class LeaguePage;
class SelectTourPage;
}  // namespace Program::View::Content::Lobby

namespace Program {

/// The league's card keeps this much of its foot for a countdown and a button.
inline constexpr float LEAGUE_FOOT_HEIGHT = 88;

/// Puts a button at the right of that foot.
inline Engine::Builder InLeagueFoot(Engine::Builder button) {
    return button.Right(24).Bottom(16).Width(200);
}

View::Content::Lobby::LeaguePage& BuildLeaguePage(Engine::Builder card);
View::Content::Lobby::SelectTourPage& BuildSelectTourPage(Engine::Builder page);

void BuildTutorialPopup(Engine::Builder root);
void BuildNewsPagesPopup(Engine::Builder root);
void BuildLinkedPicturePopup(Engine::Builder root);
void BuildLeagueResultPopup(Engine::Builder root);
void BuildLeagueTotalRankUpPopup(Engine::Builder root);
void BuildLeagueTierChangePopup(Engine::Builder root);

}  // namespace Program
