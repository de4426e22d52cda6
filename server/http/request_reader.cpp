#include "server/http/request_reader.h"

#include <algorithm>
#include <charconv>

namespace Server {
namespace {

/// Room for the request line and every header; a client that sends more is not one of ours.
constexpr size_t MAX_HEAD_SIZE = 16 * 1024;
/// The routes are short; longer paths name nothing.
constexpr size_t MAX_POST_PATH = 200;
constexpr std::string_view TOKEN_HEADER = "x-photon-accesstoken";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Splits off the text before the first `separator`; the rest stays in `text`.
std::string_view Cut(std::string_view& text, std::string_view separator) {
    const size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + separator.size());
    return part;
}

/// The next line of the head, without its end: CR LF, or LF alone as some clients end their lines.
std::string_view CutLine(std::string_view& head) {
    std::string_view line = Cut(head, "\n");
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

/// Where the empty line that ends the headers begins, and where the body begins after it; none until it has come.
std::optional<std::pair<size_t, size_t>> FindHeadEnd(std::string_view bytes) {
    for (size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', end + 1)) {
        size_t next = end + 1;
        if (next < bytes.size() && bytes[next] == '\r') ++next;
        if (next < bytes.size() && bytes[next] == '\n') return std::pair(end, next + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DecodePath(std::string_view path) {
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            decoded += path[i];
            continue;
        }
        const int high = i + 2 < path.size() ? HexDigit(path[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(path[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

RequestReader::Progress RequestReader::Add(std::string_view bytes) {
    if (refusal_) return Progress::Refused;
    bytes_.append(bytes);

    if (!bodyStart_) {
        const auto end = FindHeadEnd(bytes_);
        if (!end) return bytes_.size() > MAX_HEAD_SIZE ? Refuse(431) : Progress::Partial;
        if (end->first > MAX_HEAD_SIZE) return Refuse(431);
        bodyStart_ = end->second;
        if (const Progress head = ReadHead(std::string_view(bytes_).substr(0, end->first)); head != Progress::Partial)
            return head;
    }

    if (bytes_.size() - *bodyStart_ < bodyLength_) return Progress::Partial;
    request_.body = bytes_.substr(*bodyStart_, bodyLength_);
    return Progress::Whole;
}

RequestReader::Progress RequestReader::ReadHead(std::string_view head) {
    std::string_view requestLine = CutLine(head);
    const std::string_view method = Cut(requestLine, " ");
    std::string_view target = Cut(requestLine, " ");
    if (method.empty() || !target.starts_with('/') || !requestLine.starts_with("HTTP/1.")) return Refuse(400);

    const auto path = DecodePath(Cut(target, "?"));
    if (!path) return Refuse(400);
    request_.isPost = method == "POST";
    request_.path = *path;
    isHead_ = method == "HEAD";
    if (request_.isPost && request_.path.size() > MAX_POST_PATH) return Refuse(404);

    std::optional<size_t> contentLength;
    while (!head.empty()) {
        std::string_view value = CutLine(head);
        const std::string name = Lower(Cut(value, ":"));
        value = Trim(value);
        if (name.empty() || name.find_first_of(" \t") != std::string::npos) return Refuse(400);

        if (name == "content-length") {
            size_t length = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc() || end != value.data() + value.size() || value.empty()) return Refuse(400);
            // Two lengths that differ leave the body's end in doubt.
            if (contentLength && *contentLength != length) return Refuse(400);
            if (length > MAX_BODY_SIZE) return Refuse(413);
            contentLength = bodyLength_ = length;
        } else if (name == "transfer-encoding") {
            return Refuse(501);  // Our clients always say how long a body is.
        } else if (name == "expect") {
            awaitsContinue_ = Lower(value) == "100-continue";
        } else if (name == "content-type" && request_.isPost && Lower(value).starts_with("multipart/form-data")) {
            return Refuse(413);
        } else if (name == TOKEN_HEADER) {
            request_.token = value;
        }
    }
    awaitsContinue_ = awaitsContinue_ && bodyLength_ > 0;
    return Progress::Partial;
}

RequestReader::Progress RequestReader::Refuse(int status) {
    refusal_ = status;
    bytes_.clear();
    return Progress::Refused;
}

}  // namespace Server
