#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/domain/account_types.h"
#include "core/domain/api_code.h"
#include "net/entities/entity.h"
#include "net/http/http_handler.h"

/// The game server's API: one class to an API class, one function to a method. Each queues its call at once and
/// returns the handler, whose timers the caller may still set. A success has code 100.
namespace Program::Model::Service::Api::Http {

namespace Entity = Domain::Entity;
namespace Type = Domain::Type;

using Handle = Engine::Shared<Core::Web::HttpHandler>;

/// Gets the handler and then the result, which after a failure is null, absent, empty or 0. May be empty.
template <class... Values>
using Callback = Engine::Delegate<void(const Handle&, const Values&...)>;

template <class T>
using Object = Engine::Shared<T>;
template <class T>
using List = std::optional<std::vector<Engine::Shared<T>>>;
using Numbers = std::optional<std::vector<int64_t>>;

/// Whether the call ended with the code of success, not merely with one that is no refusal.
inline bool IsSuccess(const Handle& handle) {
    return handle->Code() == static_cast<int>(Domain::Code::ApiCode::SUCCESS);
}

}  // namespace Program::Model::Service::Api::Http
