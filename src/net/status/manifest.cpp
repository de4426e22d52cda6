#include "net/status/manifest.h"

#include <algorithm>
#include <optional>

#include "core/storage/app_storage.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Program::Model::Service {

namespace {

std::vector<std::string> ReadServerNames(const Json& cdns) {
    if (cdns.IsString()) return {Utf8::ToLower(cdns.AsString())};
    if (!cdns.IsArray()) return {};

    std::vector<std::string> names;
    for (const Json& item : cdns.Items()) {
        if (const std::string name = item.ToString(); !name.empty()) names.push_back(Utf8::ToLower(name));
    }
    return names;
}

/// The game server and the CDN are reached over the web and nothing else: an address that came in a download must
/// never lead to a local file.
void RequireWebAddress(std::string_view key, const std::string& address) {
    if (address.empty() || Core::AppStorage::HasSceme(address)) return;
    throw Error(Format("NETSTAT:MANIFEST:NOT_A_WEB_ADDRESS:{0}, URL:{1}", key, address));
}

NetManifest::Data ParseData(std::string_view text) {
    const Json json = Json::Parse(text);

    NetManifest::Data data;
    JsonTable()("api", data.api)("cdn", data.cdn)("not", data.notice)("ws", data.ws).Read(json);
    RequireWebAddress("api", data.api);
    RequireWebAddress("cdn", data.cdn);
    data.cdnServers = ReadServerNames(json["cdns"]);
    return data;
}

/// A notice that cannot be read is still a notice.
NetManifest::Maintenance ParseMaintenance(const std::string& notice) {
    try {
        std::optional<int64_t> localeId;
        Json::Array args;
        JsonTable()("L", localeId)("P", args).Read(Json::Parse(notice));
        return {.rawData = notice, .localeId = localeId.value_or(-1), .args = std::move(args)};
    } catch (const Error& error) {
        Log::Warning(Format("NETSTAT:MANIFEST:PARSE_MAIN:ERROR:{0}, NOT:{1}", error, notice));
        return {.rawData = notice};
    }
}

}  // namespace

std::string NetManifest::Maintenance::ToString() const {
    return Json(Json::Object{{"rawData", rawData}, {"localeId", localeId}, {"args", args}}).Dump();
}

std::string NetManifest::GetApi() const {
    return data_ ? data_->api : std::string();
}

std::string NetManifest::GetCdnBase() const {
    return data_ ? data_->cdn : std::string();
}

std::string NetManifest::GetWsApi() const {
    return data_ ? data_->ws : std::string();
}

std::vector<std::string> NetManifest::GetCdnServers() const {
    return data_ ? data_->cdnServers : std::vector<std::string>();
}

bool NetManifest::CanCheckInvalidCdnServer() const {
    return IsValid() && data_ && !data_->cdnServers.empty();
}

bool NetManifest::IsInvalidCdnServer(std::string_view serverName) const {
    return CanCheckInvalidCdnServer() && std::ranges::count(data_->cdnServers, serverName) == 0;
}

void NetManifest::SetComplete(std::string_view text) {
    data_ = MakeShared<Data>(ParseData(text));
    maintenance_ = data_->notice.empty() ? nullptr : MakeShared<Maintenance>(ParseMaintenance(data_->notice));
    done_ = true;
    error_.clear();
}

void NetManifest::SetFailed(std::string error, bool timedOut) {
    done_ = true;
    error_ = std::move(error);
    timedOut_ = timedOut;
}

std::string NetManifest::ToString() const {
    if (IsError()) return error_;
    return Format("{{DONE:{0}, API:{1}, CDN:{2}, WS:{3}, NOT:{4}}}", done_, GetApi(), GetCdnBase(), GetWsApi(),
                  maintenance_);
}

}  // namespace Program::Model::Service
