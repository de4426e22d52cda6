#pragma once

#include <optional>
#include <string>

/// The game's items in the desktop's keyring.
namespace Engine::Keyring {

/// The item's secret: empty when there is no such item, nothing when the keyring is absent or stays locked, or when its
/// default collection, where Write puts items, is locked, since the item may be there.
std::optional<std::string> Read(const std::string& item);

/// Throws on failure.
void Write(const std::string& item, const std::string& secret);

}  // namespace Engine::Keyring
