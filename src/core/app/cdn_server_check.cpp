/*
 * Decides whether a CDN response may be kept, by the server name it gives. Both entry points, one
 * for a web request and one for raw header text, extract the name and leave the decision to
 * Accepts().
 */
#include "core/app/cdn_server_check.h"

#include <optional>

#include "core/app/app_hooks.h"
#include "platform/engine/web/web_request.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Program::Model::Service::CdnServerCheck {

namespace {

bool Accepts(const std::optional<std::string>& serverName) {
    const AppHooks::NetStat& manifest = AppHooks::Get().netStat;
    // While no check is possible every response passes, even one without a name; otherwise a
    // missing name is refused.
    if (!manifest.canCheckInvalidCdnServer()) return true;
    return serverName && !manifest.isInvalidCdnServer(Utf8::ToLower(*serverName));
}

/// Only a line that starts with the name counts: "X-Cache-Server:" is another header.
std::optional<std::string> ServerNameIn(const std::string& headerText) {
    constexpr std::string_view LINE_START = "\nserver:";
    // The added newline lets a header on the very first line match too.
    const std::string lines = '\n' + Utf8::ToLower(headerText);

    const size_t line = lines.find(LINE_START);
    // When the header is absent, this search starts at npos and finds nothing, so one test can
    // follow both searches.
    const size_t end = lines.find("\r\n", line);
    if (line == std::string::npos || end == std::string::npos) return std::nullopt;

    // For "Server: Abc\r\n" the line starts at 0, the value at 8 and the end is 12, which leaves "
    // abc", trimmed to "abc".
    const size_t value = line + LINE_START.size();
    return std::string(Utf8::Trim(std::string_view(lines).substr(value, end - value)));
}

}  // namespace

bool AcceptsResponse(const std::string&, const WebRequest& request) {
    return Accepts(request.Header("SERVER"));
}

bool AcceptsHeaderText(const std::string&, const std::string& headerText) {
    return Accepts(ServerNameIn(headerText));
}

}  // namespace Program::Model::Service::CdnServerCheck
