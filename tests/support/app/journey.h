#pragma once

#include <gtest/gtest.h>

#include "support/app/game_driver.h"

namespace Testing {

/// A test that plays the real game against the real server, by touches alone.
///
///     TEST_F(Journey, TheGoldButtonOpensTheShop) {
///         game.StartAsReturningPlayer([&] { server.SetGold(500); });
///         EXPECT_EQ(game.TextOf("TopBar/Gold/Amount"), "500");
///         game.Tap("TopBar/Gold");
///         game.WaitForPopup("ShopPopup");
///         game.Shoot("journey_shop");
///     }
///
/// It fails unless the game ends at rest: no error in the log that the test has not taken, nothing pending, and the
/// present or a popup in view.
class Journey : public ::testing::Test {
protected:
    Journey() = default;
    /// For a server that is not the default one, such as one on a database file.
    explicit Journey(Server::Options options) : server(std::move(options)) {}

    void TearDown() override;

    TestServer server;
    GameDriver game{server};
};

}  // namespace Testing
