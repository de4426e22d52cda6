#include "platform/engine/web/web_transfer.h"

#include <filesystem>

#include <curl/curl.h>

#include "platform/engine/web/address.h"
#include "platform/runtime/utf8.h"

namespace Engine {

WebTransfer::WebTransfer(std::shared_ptr<WebExchange> exchange)
    : exchange_(std::move(exchange)), easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_URL, Address::ForTransfer(exchange_->address).c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, exchange_->upload ? "http,https" : "http,https,file");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A POST carries the access token, which a redirect would hand to another host.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, exchange_->upload ? 0L : 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, 30L);

    if (const auto& upload = exchange_->upload) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, upload->data());
    } else {
        // Those who post time their own requests; a download that has gone silent ends here.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, 30L);
    }
    SetHeaders();
    SetCallbacks();
}

WebTransfer::~WebTransfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
    if (file_) std::fclose(file_);
}

void WebTransfer::SetHeaders() {
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : exchange_->headers)
        headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

void WebTransfer::SetCallbacks() {
    const auto onHeader = +[](char* data, size_t, size_t size, WebTransfer* self) {
        self->TakeHeaderLine({data, size});
        return size;
    };
    const auto onBody = +[](char* data, size_t, size_t size, WebTransfer* self) -> size_t {
        return self->TakeBody({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    };
    const auto onProgress = +[](WebExchange* exchange, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        if (total > 0) exchange->progress = static_cast<float>(received) / static_cast<float>(total);
        return 0;
    };

    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, exchange_.get());
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
}

void WebTransfer::TakeHeaderLine(std::string_view line) {
    WebHeaders& headers = exchange_->response.headers;
    if (line.starts_with("HTTP/"))
        headers.clear();
    else if (const size_t colon = line.find(':'); colon != line.npos)
        headers.emplace_back(line.substr(0, colon), Utf8::Trim(line.substr(colon + 1)));
}

bool WebTransfer::TakeBody(std::string_view bytes) {
    if (!exchange_->file.empty())
        return OpenFile() && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    exchange_->response.body += bytes;
    return true;
}

bool WebTransfer::OpenFile() {
    if (file_) return true;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(exchange_->file).parent_path(), ignored);
    file_ = std::fopen(exchange_->file.c_str(), "wbe");
    return file_ != nullptr;
}

bool WebTransfer::CloseFile() {
    return OpenFile() && std::fclose(std::exchange(file_, nullptr)) == 0;
}

std::string WebTransfer::ErrorText(int code) const {
    const int status = exchange_->response.status;
    if (code != CURLE_OK) return curl_easy_strerror(static_cast<CURLcode>(code));
    return status >= 300 ? "HTTP " + std::to_string(status) : "";
}

void WebTransfer::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);

    WebResponse& response = exchange_->response;
    response.status = static_cast<int>(status);
    response.error = ErrorText(code);

    if (const std::string& path = exchange_->file; !path.empty()) {
        if (response.error.empty() && !CloseFile()) response.error = ErrorText(CURLE_WRITE_ERROR);
        if (!response.error.empty()) std::remove(path.c_str());
    }

    exchange_->progress = 1;
    exchange_->done = true;
    exchange_->done.notify_all();
}

}  // namespace Engine
