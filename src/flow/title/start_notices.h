#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Program::Presents {

/// Something the player must be told that was found before any screen could say it, such as a saved game that had to
/// be restored. The texts are locale ids, read when it is shown.
struct StartNotice {
    int64_t titleId = 0, messageId = 0, buttonId = 0;
    std::vector<std::string> arguments;  ///< Of the message: {0}, {1}…
    bool quits = false;                  ///< Nothing can go on: the answer ends the game.
};

/// What the player is told when the settings started afresh, since they could not be read or, for a player who has
/// signed in on this data folder before, both their files were missing; nothing otherwise.
std::optional<StartNotice> SettingsResetNotice();

/// The notices of this start, which the title shows one after another before it waits for the server. Each is shown
/// once in the life of the process, so a soft restart does not repeat them. Main thread only.
namespace StartNotices {

/// Replaces those not yet shown.
void Set(std::vector<StartNotice> notices);
void Add(StartNotice notice);
/// The next to show, which is then forgotten.
std::optional<StartNotice> Take();

}  // namespace StartNotices

}  // namespace Program::Presents
