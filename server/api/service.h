#pragma once

#include "server/local_server.h"
#include "server/protocol/refusal.h"
#include "server/protocol/value.h"

namespace Server {

/// The JSON text of a reply that holds nothing but its code.
std::string BareReply(Code code);

/// The game behind the envelope.
class Service {
public:
    Service(const Options& options, const Value& build);

    /// The JSON text of the reply to a call of `route`, such as "Platform/getTimestamp".
    std::string Answer(const std::string& route, const std::string& token, const Array& parameters);

private:
    std::function<int64_t()> clock_;
};

}  // namespace Server
