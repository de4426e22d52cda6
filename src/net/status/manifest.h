#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/json_value.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Service {

/// The outcome of downloading the manifest, the file that says where the servers are. A default one is empty.
class NetManifest {
public:
    struct Data {
        std::string api, cdn, ws;
        std::string notice;                   ///< Itself a JSON text; empty without maintenance.
        std::vector<std::string> cdnServers;  ///< What the CDN's "Server" header may say, in lower case.
    };

    struct Maintenance {
        std::string rawData;
        int64_t localeId = -1;
        Engine::Json::Array args;  ///< To format into the locale text.

        std::string ToString() const;
    };

    static NetManifest Empty() { return {}; }

    bool IsDone() const { return done_; }
    bool IsValid() const { return done_ && !IsError(); }
    bool IsError() const { return !error_.empty(); }
    bool IsEmpty() const { return !data_; }
    /// The download failed because no answer came in time.
    bool IsTimedOut() const { return timedOut_; }

    /// These four are empty without data.
    std::string GetApi() const;
    std::string GetCdnBase() const;
    std::string GetWsApi() const;
    std::vector<std::string> GetCdnServers() const;

    /// Null when there is no maintenance.
    Engine::Shared<const Maintenance> GetMaintenance() const { return maintenance_; }
    std::string GetError() const { return error_; }

    bool CanCheckInvalidCdnServer() const;
    /// `serverName` is in lower case. Every name is valid when the manifest lists none.
    bool IsInvalidCdnServer(std::string_view serverName) const;

    /// Throws when the text is no manifest.
    void SetComplete(std::string_view text);
    void SetFailed(std::string error, bool timedOut = false);

    std::string ToString() const;

private:
    bool done_ = false;
    Engine::Shared<const Data> data_;
    Engine::Shared<const Maintenance> maintenance_;
    std::string error_;
    bool timedOut_ = false;
};

}  // namespace Program::Model::Service
