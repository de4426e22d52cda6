#include "server/api/service.h"

namespace Server {

std::string BareReply(Code code) {
    return Value(Object{{"code", static_cast<int>(code)}, {"result", {}}, {"invoke", Array()}}).ToJson();
}

Service::Service(const Options& options, const Value&) : clock_(options.clock) {}

std::string Service::Answer(const std::string& route, const std::string&, const Array&) {
    if (route != "Platform/getTimestamp") return BareReply(Code::InvalidRequest);
    return Value(Object{{"code", static_cast<int>(Code::Success)}, {"result", clock_()}, {"invoke", Array()}}).ToJson();
}

}  // namespace Server
