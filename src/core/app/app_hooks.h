#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/delegate.h"

namespace Engine {
class WebRequest;
}

namespace Program::Model::Service {

struct FileCacheSettings {
    int memoryCapacity;  ///< Bytes.
    int capacity;        ///< Entries.
    bool (*onValidChecker)(const std::string& uri, const Engine::WebRequest& request);
};

struct DownloaderSettings {
    int sslLevel;
    int maxConnection;
    int bufferCount;
    int64_t timeoutConnMs;
    int64_t timeoutCheckTime;  ///< Seconds.
    int64_t timeoutBytePerSec;
    bool (*onCheckHeader)(const std::string& uri, const std::string& headerText);
};

/// The places where later layers take part in the application's life. App decides the order; an empty hook is skipped.
struct AppHooks {
    struct Service {
        Engine::Action open, close;
    };

    /// The network status service, and the server names of its manifest.
    struct NetStat : Service {
        Engine::Action update, appSuspend, appResume;
        /// False while the service is closed.
        Engine::Delegate<bool()> canCheckInvalidCdnServer;
        Engine::Delegate<bool(const std::string& lowerCaseName)> isInvalidCdnServer;
    };

    struct Cdn {
        Engine::Delegate<void(const FileCacheSettings&)> configureFileCache;
        Engine::Action updateFileCache, terminateFileCache;
        /// Cancels every pending load of a target.
        Engine::Action clearManagedLoads;
        /// Opens the multiplexer, then applies the settings.
        Engine::Delegate<void(const DownloaderSettings&)> openMultiplexer;
        Engine::Action closeMultiplexer;
    };

    NetStat netStat;
    Cdn cdn;
    Service asset;  ///< The content start-up pipeline.
    Service deepLink;

    /// Lets the title hear that Facebook is initialised. Runs before the application opens.
    Engine::Action installFacebookInitCallback;
    /// Must itself check that the social network service is open.
    Engine::Action updateSocialNetwork;

    static AppHooks& Get();
};

}  // namespace Program::Model::Service
