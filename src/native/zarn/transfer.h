#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "native/zarn/options.h"
#include "native/zarn/staged_file.h"
#include "native/zarn/target.h"

namespace zarn {

/// One attempt at one target: a libcurl easy handle and the places its body goes to.
class Transfer {
public:
    using HeaderCheck = std::function<bool(const std::string& block)>;

    Transfer(Target& target, const Options& options, HeaderCheck acceptsHeader);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Opens the destination and joins the multi handle. Gives an error code.
    int Start(void* multi);
    /// Judges the attempt that libcurl ended with `code`, and on success puts the body in place.
    Outcome Finish(int code);

    void* Handle() const { return easy_; }
    std::int64_t ReceivedBytes() const;
    /// Negative while unknown.
    std::int64_t ExpectedBytes() const;

private:
    void Configure();
    int TakeHeaderLine(std::string_view line);
    int TakeBody(std::string_view bytes);
    int HttpStatus() const;
    Outcome Describe() const;
    int Deliver();

    Target& target_;
    const Options& options_;
    HeaderCheck acceptsHeader_;
    void* easy_ = nullptr;
    void* multi_ = nullptr;
    StagedFile file_;
    zarn_mems body_;
    std::string header_;
    std::int64_t decodedLength_ = 0;
    int error_ = OK;  ///< Why one of our own callbacks broke the transfer off.
};

}  // namespace zarn
