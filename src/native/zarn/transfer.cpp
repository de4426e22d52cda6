#include "native/zarn/transfer.h"

#include <algorithm>

#include <curl/curl.h>
#include <strings.h>

#include "native/zarn/zarn.h"

namespace zarn {
namespace {

std::string TextInfo(CURL* easy, CURLINFO info) {
    const char* text = nullptr;
    curl_easy_getinfo(easy, info, &text);
    return text ? text : "";
}

template <class T>
T NumberInfo(CURL* easy, CURLINFO info) {
    T number = 0;
    curl_easy_getinfo(easy, info, &number);
    return number;
}

int ContentEncoding(CURL* easy) {
    curl_header* header = nullptr;
    if (curl_easy_header(easy, "Content-Encoding", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return CONTENT_ENCODING_IDENTITY;

    constexpr std::pair<const char*, int> encodings[] = {
        {"identity", CONTENT_ENCODING_IDENTITY},
        {"compress", CONTENT_ENCODING_COMPRESS},
        {"gzip", CONTENT_ENCODING_GZIP},
        {"deflate", CONTENT_ENCODING_DEFLATE},
        {"br", CONTENT_ENCODING_BR},
    };
    for (const auto& [name, encoding] : encodings)
        if (strcasecmp(header->value, name) == 0) return encoding;
    return CONTENT_ENCODING_UNKNOWN;
}

}  // namespace

Transfer::Transfer(Target& target, const Options& options, HeaderCheck acceptsHeader)
    : target_(target), options_(options), acceptsHeader_(std::move(acceptsHeader)) {}

Transfer::~Transfer() {
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
}

int Transfer::Start(void* multi) {
    if (target_.filename.empty() && !target_.useMemory) return ERROR_TARGET_NO_DESTINATION;
    if (!target_.filename.empty())
        if (const int error = file_.Open(target_.filename, options_); error < 0) return error;

    easy_ = curl_easy_init();
    if (!easy_) return ERROR_SYSTEM_OUT_OF_MEMORY;
    Configure();
    if (curl_multi_add_handle(multi, easy_) != CURLM_OK) return ERROR_SYSTEM_BACKEND_LOAD_FAILED;
    multi_ = multi;
    return OK;
}

void Transfer::Configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); };
    const auto setText = [&](CURLoption option, int name) {
        if (const auto& text = options_.texts.at(name); !text.empty()) set(option, text.c_str());
    };

    set(CURLOPT_URL, target_.uri.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FOLLOWLOCATION, options_[OPTI_FOLLOW_REDIRECT] ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, 8L);
    set(CURLOPT_HTTP_VERSION, long{options_[OPTI_HTTP2] ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1});
    set(CURLOPT_ACCEPT_ENCODING, options_[OPTI_COMPRESS] ? "" : nullptr);
    set(CURLOPT_BUFFERSIZE, std::clamp(options_[OPTI_BUFFER_COUNT], 1L, 32L) * 16384);
    setText(CURLOPT_REFERER, OPTS_REFERER);
    setText(CURLOPT_USERAGENT, OPTS_USERAGENT);

    set(CURLOPT_CONNECTTIMEOUT_MS, options_[OPTI_TIMEOUT_CONNECT_MS]);
    set(CURLOPT_LOW_SPEED_TIME, options_[OPTI_TIMEOUT_CHECK_TIME]);
    set(CURLOPT_LOW_SPEED_LIMIT, options_[OPTI_TIMEOUT_BYTE_PER_SEC]);

    set(CURLOPT_SSLVERSION, long{options_[OPTI_SSL_LEVEL] >= 2 ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_DEFAULT});
    set(CURLOPT_SSL_VERIFYPEER, options_[OPTI_SSL_VERIFY_PEER] ? 1L : 0L);
    set(CURLOPT_SSL_VERIFYHOST, options_[OPTI_SSL_VERIFY_HOST] ? 2L : 0L);
    setText(CURLOPT_CAINFO, OPTS_CA_PATH);

    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, Transfer* self) {
            self->error_ = self->TakeHeaderLine({data, size});
            return self->error_ < 0 ? CURL_WRITEFUNC_ERROR : size;
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, Transfer* self) {
            self->error_ = self->TakeBody({data, size});
            return self->error_ < 0 ? CURL_WRITEFUNC_ERROR : size;
        });
}

int Transfer::TakeHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) header_.clear();
    header_ += line;

    const bool blockEnded = line == "\r\n" || line == "\n";
    if (!blockEnded || HttpStatus() < 200) return OK;
    return acceptsHeader_(header_) ? +OK : +ERROR_TARGET_HEADER;
}

int Transfer::TakeBody(std::string_view bytes) {
    decodedLength_ += std::ssize(bytes);
    if (target_.useMemory)
        if (const int error = zarn_mems_fill(&body_, bytes.data(), static_cast<int>(bytes.size())); error < 0)
            return error;
    return file_.IsOpen() ? file_.Write(bytes) : OK;
}

int Transfer::HttpStatus() const {
    return static_cast<int>(NumberInfo<long>(easy_, CURLINFO_RESPONSE_CODE));
}

std::int64_t Transfer::ReceivedBytes() const {
    return NumberInfo<curl_off_t>(easy_, CURLINFO_SIZE_DOWNLOAD_T);
}

std::int64_t Transfer::ExpectedBytes() const {
    return NumberInfo<curl_off_t>(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

Outcome Transfer::Describe() const {
    return {
        .httpStatus = HttpStatus(),
        .usedHttp2 = NumberInfo<long>(easy_, CURLINFO_HTTP_VERSION) == CURL_HTTP_VERSION_2_0,
        .encoding = ContentEncoding(easy_),
        .contentLength = ExpectedBytes(),
        .decodedLength = decodedLength_,
        .redirectedUri = TextInfo(easy_, CURLINFO_REDIRECT_URL),
        .effectiveUri = TextInfo(easy_, CURLINFO_EFFECTIVE_URL),
    };
}

Outcome Transfer::Finish(int code) {
    Outcome outcome = Describe();
    outcome.result = RESULT_FAILED;

    if (error_ < 0) {
        outcome.detail = error_;
        if (error_ == ERROR_TARGET_HEADER) outcome.result = RESULT_ABORTED;
    } else if (code != CURLE_OK) {
        outcome.detail = ERROR_BACKEND_1_START - code;
        outcome.mayPassNextTime = true;
        if (code == CURLE_OPERATION_TIMEDOUT) outcome.result = RESULT_TIMEDOUT;
    } else if (!outcome.redirectedUri.empty()) {
        outcome.result = RESULT_REDIRECTED;
    } else if (outcome.httpStatus >= 300) {
        outcome.detail = ERROR_BACKEND_2_START - outcome.httpStatus;
        outcome.mayPassNextTime = outcome.httpStatus >= 500;
    } else if (options_[OPTI_CHECK_SIZE] && outcome.contentLength < 0) {
        outcome.detail = ERROR_TARGET_HEADER;
    } else {
        outcome.detail = Deliver();
        if (outcome.detail == OK) outcome.result = RESULT_SUCCEED;
    }
    return outcome;
}

int Transfer::Deliver() {
    if (file_.IsOpen())
        if (const int error = file_.Commit(); error < 0) return error;
    if (zarn_mems* stream = target_.Stream()) *stream = std::move(body_);
    return OK;
}

}  // namespace zarn
