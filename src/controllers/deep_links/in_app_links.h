#pragma once

#include <optional>
#include <string>

#include "controllers/deep_links/uri_handler.h"
#include "foundation/text/uri_query.h"

/// The places in the game that a link can lead to. Each reports once its screen has loaded.
namespace Program::Model::Service::Implement::InAppLinks {

using Query = Ext::String::UriQuery::KeyValues;
using Done = UriHandler::DoneCallback;

/// Whether a player has signed in and got past the title screen. The functions below need one.
bool HasPlayer();
/// Whether the game is in the middle of what a link must not cut short: a play until its rewards are credited, a change
/// of screen, an error that waits for the player's answer, or anything else that locks the screen and alone would
/// unlock it. Other dialogs are answered as cancelled when a link leaves their screen.
bool IsBusy();

bool OpenShop(const Query& query, const Done& done);

/// Focuses the equipped piano unless the link names another.
bool OpenInventory(const Query& query, const Done& done);

/// Refuses a pack that does not exist. One that has yet to be bought is shown in the lobby's list.
bool OpenTour(const Query& query, const Done& done);
/// "unknown_tour" for a pack that the catalogue lacks; none while the catalogue is not open, which cannot tell.
std::optional<std::string> RefuseTour(const Query& query);

bool OpenCollection(const Query& query, const Done& done);

}  // namespace Program::Model::Service::Implement::InAppLinks
