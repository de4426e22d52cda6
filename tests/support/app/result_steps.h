#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/app/game_driver.h"

/// A journey's steps after a play.
namespace Testing {

/// From the end of a chart until the result shows its final figures.
void ReachResult(GameDriver& game);

/// From there through the mission page and every popup, skipping what can be skipped and declining the prompt to save
/// the account, until the mode's screen is open. Gives the popups' names in turn, such as "StatUpPopup". With
/// `pictures` it writes one of each, whose name begins so; `look` sees each popup before it is answered.
std::vector<std::string> LeaveResult(GameDriver& game, std::string_view pictures = {},
                                     const std::function<void(const std::string& name)>& look = {});

}  // namespace Testing
