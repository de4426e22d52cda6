#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/engine/web/web_activity.h"
#include "platform/engine/web/web_exchange.h"

struct curl_slist;

namespace Engine {

/// An exchange on its way: a libcurl easy handle that fills in the response.
class WebTransfer {
public:
    explicit WebTransfer(std::shared_ptr<WebExchange> exchange);
    ~WebTransfer();

    void* Handle() const { return easy_; }
    bool IsAborted() const { return exchange_->aborted; }

    /// Publishes the response, given libcurl's result.
    void Finish(int code);

private:
    void SetHeaders();
    void SetCallbacks();
    void TakeHeaderLine(std::string_view line);
    bool TakeBody(std::string_view bytes);
    bool OpenFile();
    bool CloseFile();
    std::string ErrorText(int code) const;

    WebActivity activity_;
    std::shared_ptr<WebExchange> exchange_;
    void* easy_;
    curl_slist* headers_ = nullptr;
    std::FILE* file_ = nullptr;
};

}  // namespace Engine
