#pragma once

#include "audio/engine/vrin_audio.h"
#include "platform/runtime/date_time.h"

namespace Vrin {

struct ErrorData {
    std::string msg;
    int32_t ret = 0;
    PlayType playType = PlayType::None;
    int32_t handle = 0;
    std::string uri;
    Engine::DateTime time;

    std::string ToString() const;
};

/// A record of the opens and plays that failed while it was enabled. It grows until it is cleared.
class VrinAudio::Error {
public:
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

    static void Append(ErrorData data) { errors_.push_back(std::move(data)); }
    static void AppendByAudio(const VrinAudio& audio, int32_t ret, std::string msg);
    static void AppendByMessage(std::string msg) { Append({.msg = std::move(msg)}); }

    static int32_t Count() { return static_cast<int32_t>(errors_.size()); }
    /// An empty entry for an index out of range.
    static ErrorData Get(int32_t index);
    static const std::vector<ErrorData>& GetAll() { return errors_; }
    static void Clear() { errors_.clear(); }

private:
    static inline bool enabled_ = false;
    static inline std::vector<ErrorData> errors_;
};

}  // namespace Vrin
