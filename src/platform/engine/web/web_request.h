#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/web/web_exchange.h"
#include "platform/runtime/routine.h"

namespace Engine {

class Texture;

/// One GET (http, https or file) or POST, with TLS verification on. A file address is "file://" and the path as it
/// stands, not percent-encoded, so blanks, '#', '?', '%' and any letters in a folder's name are read as they are.
///
///     const auto request = WebRequest::Get(address);
///     request->Send();
///     co_yield request;
///     if (request->Error().empty()) Use(request->Body());
///
/// It makes progress whether or not frames run, and is aborted when its last holder lets go. Until it is done, its
/// response reads as empty.
class WebRequest final : public Operation {
public:
    static Shared<WebRequest> Get(std::string address);
    /// Streams the body into `file`, making its folder. After a failure or an abort the file does not exist.
    static Shared<WebRequest> GetToFile(std::string address, std::string file);
    /// Never times out once connected, and follows no redirect.
    static Shared<WebRequest> Post(std::string address, std::string body, std::string contentType);
    static Shared<WebRequest> PostForm(std::string address, const WebHeaders& fields);

    explicit WebRequest(std::string address);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() override;

    /// Before Send. Throws on a line break.
    void SetHeader(std::string name, std::string value);
    /// Throws when it has been sent before.
    void Send();
    /// Ends an unfinished request with an error.
    void Abort();

    const std::string& GetAddress() const { return exchange_->address; }
    bool IsDone() const override { return exchange_->done; }
    /// Of the download, 0..1.
    float Progress() const { return exchange_->progress; }

    /// Empty on success; otherwise says what went wrong: the transport, a missing file, or an HTTP error.
    const std::string& Error() const { return Response().error; }
    /// 0 without an HTTP response.
    int Status() const { return Response().status; }
    const WebHeaders& Headers() const { return Response().headers; }
    /// The name is matched ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    /// The bytes received, those of an HTTP error too.
    const std::string& Body() const { return Response().body; }
    /// Decodes the body. Null when it is no picture.
    Shared<Texture> DecodeTexture() const;

private:
    const WebResponse& Response() const;

    std::shared_ptr<WebExchange> exchange_;
    bool sent_ = false;
};

}  // namespace Engine
