#pragma once

#include <initializer_list>

#include "core/domain/api_code.h"
#include "net/api/endpoint.h"

namespace Program::Model::Service::Content {

/// To be called before a request: these refusals will reach its callback, and all others the central error handler.
void HandleOnlyCodes(std::initializer_list<Domain::Code::ApiCode> codes);

/// The code of a finished request, which may be none that the enumeration names.
inline Domain::Code::ApiCode CodeOf(const Api::Http::Handle& handle) {
    return static_cast<Domain::Code::ApiCode>(handle->Code());
}

}  // namespace Program::Model::Service::Content
