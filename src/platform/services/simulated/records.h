#pragma once

#include <string>
#include <string_view>

/// What the simulated services would keep on their own servers. It lasts between runs, apart from the game's data.
namespace Engine::Simulated::Records {

/// Empty when there is none.
std::string Read(std::string_view key);
/// An empty value removes the record.
void Write(std::string_view key, const std::string& value);

/// The player's id at `service`: it follows the person, the system's user, into every data folder.
std::string UserId(const std::string& service);

}  // namespace Engine::Simulated::Records
