#pragma once

#include <cstdint>
#include <string>

#include "native/zarn/constants.h"
#include "native/zarn/memory.h"

namespace zarn {

/// The progress value of a finished target or task.
inline constexpr int maxProgress = 10000;

/// How one attempt at a target went.
struct Outcome {
    int result = RESULT_NONE;
    int detail = OK;
    int httpStatus = 0;
    bool mayPassNextTime = false;
    bool usedHttp2 = false;
    int encoding = CONTENT_ENCODING_UNKNOWN;
    std::int64_t contentLength = -1;  ///< As the response states it.
    std::int64_t decodedLength = 0;
    std::string redirectedUri, effectiveUri;
};

/// What the current run has made of a target.
struct TargetState {
    bool running = false;
    int progress = 0;
    std::int64_t expectedLength = 0;
    int tries = 0, timeouts = 0, failures = 0;
    Outcome outcome;

    bool IsDone() const { return outcome.result != RESULT_NONE; }
};

/// One address and where its body goes.
struct Target {
    std::string uri, filename;
    bool useMemory = false;
    zarn_mems* externalStream = nullptr;
    zarn_mems ownStream;
    TargetState state;

    zarn_mems* Stream() { return !useMemory ? nullptr : externalStream ? externalStream : &ownStream; }
};

}  // namespace zarn
