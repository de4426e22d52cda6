/*
 * Takes web addresses apart and escapes them, using libcurl for general percent-coding and its own
 * loop for file paths. The functions keep no state of their own.
 */
#include "platform/engine/web/address.h"

#include <memory>

#include <curl/curl.h>

#include "platform/runtime/utf8.h"

namespace Engine::Address {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

std::string Scheme(std::string_view address) {
    const size_t end = address.find("://");
    return end == address.npos ? "" : Utf8::ToLower(address.substr(0, end));
}

std::string Escape(std::string_view text) {
    // libcurl reads a length of 0 as a request to call strlen, which a string_view does not
    // support.
    if (text.empty()) return {};
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

std::string Unescape(std::string_view text) {
    if (text.empty()) return {};
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free);
    // The decoded text may hold zero bytes, so its length comes from libcurl and not from a
    // terminator.
    return std::string(plain.get(), size);
}

std::string ForTransfer(std::string_view address) {
    constexpr std::string_view fileScheme = "file://";
    if (Scheme(address) != "file") return std::string(address);

    constexpr std::string_view digits = "0123456789ABCDEF";
    constexpr std::string_view kept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    std::string escaped(fileScheme);
    for (const char c : address.substr(fileScheme.size())) {
        const auto byte = static_cast<unsigned char>(c);
        if (kept.find(c) != kept.npos) {
            escaped += c;
        } else {
            // A space becomes "%20" and '%' becomes "%25", so a path that already looks escaped
            // still names the same file. '?' and '#' are escaped too, and stay part of the path.
            escaped += '%';
            escaped += digits[byte >> 4];
            escaped += digits[byte & 15];
        }
    }
    return escaped;
}

std::map<std::string, std::string> Query(std::string_view address) {
    // The fragment goes first, so a '?' inside it starts no query. Pairs are split before they are
    // unescaped, which lets a value hold "%26"; a repeated key keeps its last value.
    address = address.substr(0, address.find('#'));
    const size_t start = address.find('?');
    if (start == address.npos) return {};

    std::map<std::string, std::string> pairs;
    for (const std::string& pair : Utf8::Split(address.substr(start + 1), "&"))
        if (const size_t equals = pair.find('='); equals != pair.npos)
            pairs[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
    return pairs;
}

}  // namespace Engine::Address
