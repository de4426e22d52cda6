#pragma once

#include <string>
#include <string_view>

#include "support/app/game_driver.h"

namespace Testing {

/// Through a button of the top bar: "Tickets", "Gold" or "Diamonds".
void OpenShop(GameDriver& game, std::string_view currency);
void WaitForShop(GameDriver& game);
void CloseShop(GameDriver& game);

/// Taps the product or the membership that shows that price, such as "20", "4.99" or "FREE".
void TapOffer(GameDriver& game, std::string_view price);

/// Waits for that notice, answers OK, and gives its message. `picture`, if any, names a screenshot of it.
std::string AcceptNotice(GameDriver& game, const std::string& popupName, std::string_view picture = {});

}  // namespace Testing
