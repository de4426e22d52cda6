#pragma once

/// The services behind every game-server call: HttpClient, NetTime, ApiInvoke and ExceptHandler. NetStat runs them.
namespace Program::Model::Service::ApiServices {

/// Also hands the client's failures to the ExceptHandler.
void Open();
void Close();
void Update();

}  // namespace Program::Model::Service::ApiServices
