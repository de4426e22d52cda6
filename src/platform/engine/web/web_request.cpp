#include "platform/engine/web/web_request.h"

#include "platform/engine/graphics/texture.h"
#include "platform/engine/web/address.h"
#include "platform/runtime/utf8.h"

namespace Engine {

Shared<WebRequest> WebRequest::Get(std::string address) {
    return MakeShared<WebRequest>(std::move(address));
}

Shared<WebRequest> WebRequest::GetToFile(std::string address, std::string file) {
    const auto request = Get(std::move(address));
    request->exchange_->file = std::move(file);
    return request;
}

Shared<WebRequest> WebRequest::Post(std::string address, std::string body, std::string contentType) {
    const auto request = MakeShared<WebRequest>(std::move(address));
    request->exchange_->upload = std::move(body);
    request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

Shared<WebRequest> WebRequest::PostForm(std::string address, const WebHeaders& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + Address::Escape(name) + "=" + Address::Escape(value);
    return Post(std::move(address), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest::WebRequest(std::string address) : exchange_(std::make_shared<WebExchange>()) {
    exchange_->address = std::move(address);
}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::SetHeader(std::string name, std::string value) {
    if (sent_) throw StateError("The request has been sent");
    if ((name + value).find_first_of("\r\n") != std::string::npos) throw ArgumentError("A header holds a line break");
    exchange_->headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() {
    if (std::exchange(sent_, true)) throw StateError("The request has been sent");
    WebThread::Submit(exchange_);
}

void WebRequest::Abort() {
    if (sent_) WebThread::Abort(*exchange_);
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers())
        if (Utf8::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

Shared<Texture> WebRequest::DecodeTexture() const {
    return Texture::Decode({reinterpret_cast<const std::uint8_t*>(Body().data()), Body().size()});
}

const WebResponse& WebRequest::Response() const {
    static const WebResponse none;
    return IsDone() ? exchange_->response : none;
}

}  // namespace Engine
