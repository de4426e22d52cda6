#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/message.h"

namespace Server {

/// The largest body that a request may carry; a larger one is refused with 413 before it is read.
inline constexpr size_t MAX_BODY_SIZE = 64 * 1024;

/// Gathers the bytes of one HTTP/1.1 request as they arrive, and tells when they are whole. It never waits: the
/// listener feeds it whatever a connection has sent so far. Header lines may end with LF alone, as some clients send
/// them.
class RequestReader {
public:
    enum class Progress {
        Partial,  ///< More bytes are needed.
        Whole,    ///< Request() is ready.
        Refused,  ///< RefusalStatus() says why; nothing more is read.
    };

    Progress Add(std::string_view bytes);

    /// Once the headers are whole: the client waits to be told to send its body ("Expect: 100-continue").
    bool AwaitsContinue() const { return awaitsContinue_; }
    /// For a request that was refused: 400, 404, 413, 431 or 501.
    int RefusalStatus() const { return refusal_; }
    /// A HEAD request is answered with headers alone.
    bool IsHead() const { return isHead_; }
    HttpRequest TakeRequest() { return std::move(request_); }

private:
    Progress ReadHead(std::string_view head);
    Progress Refuse(int status);

    std::string bytes_;
    std::optional<size_t> bodyStart_;  ///< Known once the headers are whole.
    size_t bodyLength_ = 0;
    bool awaitsContinue_ = false, isHead_ = false;
    int refusal_ = 0;
    HttpRequest request_;
};

/// Decodes %XX escapes. Nothing for an escape that is cut short or not hexadecimal.
std::optional<std::string> DecodePath(std::string_view path);

}  // namespace Server
