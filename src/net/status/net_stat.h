#pragma once

#include "core/singleton/singleton.h"
#include "net/status/api_server_status.h"
#include "net/status/manifest.h"

namespace Program::Model::Service {

/// The start-up network check: it downloads the manifest, then calls the game server, which also sets the clock.
/// It opens, updates and closes HttpClient, NetTime, ApiInvoke and ExceptHandler. Only Start needs it to be open.
class NetStat : public Core::InternalSingleton<NetStat> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class State { None, CheckManifest, CheckApiServer, Complete };
    using Manifest = NetManifest;
    using ApiServer = ApiServerStatus;

    /// Abandons a running check first. A failed check is Complete too, with its outcome in the two records.
    static void Start();
    /// Also empties the records, and the client's queue and address.
    static void Stop();

    static State GetState();
    static bool IsDone();
    /// Whether the check found the server online.
    static bool IsAvailable();
    /// Any thread may call this: the downloader checks "Server" headers against it.
    static Manifest GetManifest();
    static ApiServer GetApiServerInfo();

    static void Update();
    static void AppSuspend();
    static void AppResume();
};

}  // namespace Program::Model::Service
