#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "native/zarn/constants.h"
#include "platform/runtime/shared.h"

namespace ZARN::Multiplexer {

/// How a target ended.
class Result {
public:
    using Bytes = Engine::Shared<std::vector<std::uint8_t>>;

    Result() = default;
    explicit Result(int code, int codeInternal = 0, int httpStatus = 0, Bytes inMemory = {})
        : code_(code), codeInternal_(codeInternal), httpStatus_(httpStatus), inMemory_(std::move(inMemory)) {}

    /// One of zarn's RESULT_ codes, or its error when the result could not be read.
    int Code() const { return code_; }
    int CodeInternal() const { return codeInternal_; }
    int HttpStatus() const { return httpStatus_; }
    /// Null unless the target succeeded into memory with at least one byte.
    const Bytes& GetInMemory() const { return inMemory_; }

    bool IsSuccess() const { return code_ == ::zarn::RESULT_SUCCEED; }
    bool IsFailed() const { return !IsSuccess(); }
    bool IsTimedout() const { return code_ == ::zarn::RESULT_TIMEDOUT; }
    bool IsCancelled() const { return code_ == ::zarn::RESULT_CANCELLED; }
    bool IsRedirected() const { return code_ == ::zarn::RESULT_REDIRECTED; }
    bool IsError() const { return code_ < 0; }

    std::string ToString() const;

private:
    int code_ = ::zarn::RESULT_NONE;
    int codeInternal_ = 0;
    int httpStatus_ = 0;
    Bytes inMemory_;
};

}  // namespace ZARN::Multiplexer
