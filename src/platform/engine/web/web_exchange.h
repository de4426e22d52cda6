#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
    int status = 0;
    WebHeaders headers;
    std::string body, error;
};

/// What a WebRequest shares with the thread that carries it out.
struct WebExchange {
    // Fixed before sending.
    std::string address;
    std::optional<std::string> upload;  ///< Makes it a POST.
    WebHeaders headers;
    std::string file;  ///< Where the body goes instead of into memory.

    WebResponse response;  ///< The thread's own until `done`.
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false, aborted = false;
};

/// The one thread that carries out every request, sharing connections between them.
namespace WebThread {

void Submit(std::shared_ptr<WebExchange> exchange);
/// Breaks a submitted exchange off. Its unfinished file is gone when this returns.
void Abort(WebExchange& exchange);

}  // namespace WebThread
}  // namespace Engine
