/*
 * Cuts the text of a link into scheme, host, path and query, and reads the path and query further
 * on request. Parse works from front to back on one shrinking view, so each part ends where the
 * next one's mark begins. The two helpers at the end take an already parsed Uri and only split its
 * strings.
 */
#include "controllers/deep_links/uri.h"

#include <algorithm>
#include <cctype>

#include "foundation/text/string_extension.h"
#include "platform/engine/web/address.h"
#include "platform/runtime/utf8.h"

namespace Web {

using Ext::String::StringExtension::SplitAtAny;
using Ext::String::UriQuery::KeyValues;

namespace {

/// Takes the text before the first of `stops` off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, std::string_view stops) {
    // Without a stop, find_first_of gives npos and the whole rest is taken. The stop itself stays
    // in `rest`, for Skip to test.
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;

    rest.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    Uri uri;
    uri.text = text;
    uri.scheme = Engine::Address::Scheme(text);
    if (uri.scheme.empty() || std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c); })) return {};

    std::string_view rest = text.substr(uri.scheme.size() + 1);
    if (Skip(rest, "//")) uri.host = Engine::Utf8::ToLower(TakeUntil(rest, "/?#"));
    uri.path = TakeUntil(rest, "?#");
    if (Skip(rest, "?")) uri.query = TakeUntil(rest, "#");
    return uri;
}

bool Uri::RepeatsParameter() const {
    KeyValues parameters;
    Ext::String::UriQuery::ParseQueryText(query, parameters);

    // Only a piece with exactly one '=' counts as a pair. "a=1&a=2" has two pairs for the single
    // key "a", so it repeats.
    const auto isPair = [](const std::string& piece) { return std::ranges::count(piece, '=') == 1; };
    return std::ranges::count_if(SplitAtAny(query, "&"), isPair) > std::ssize(parameters);
}

std::vector<std::string> UriHelper::GetLocalPaths(const Uri& uri) {
    std::string_view path = uri.path;
    // Both an empty path and a lone "/" end as an empty list.
    Skip(path, "/");
    return path.empty() ? std::vector<std::string>() : SplitAtAny(path, "/");
}

std::optional<KeyValues> UriHelper::GetQueryDictionary(const Uri& uri) {
    if (uri.query.empty()) return std::nullopt;

    KeyValues parameters;
    for (const std::string& pair : SplitAtAny(uri.query, "&")) {
        const size_t equals = pair.find('=');
        // "a=b=c" stores "b=c" under "a". A piece without '=' is dropped, so a query of such
        // pieces gives an empty dictionary, not none.
        if (equals != std::string::npos) parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return parameters;
}

}  // namespace Web
