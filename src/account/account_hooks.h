#pragma once

namespace Program::Model::Service::Content {

/// Hands the account, the store and the economy to the hooks of the application core and the game-server client.
void FillAccountHooks();

}  // namespace Program::Model::Service::Content
