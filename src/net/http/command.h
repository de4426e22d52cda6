/*
 * Turns the outcome of a finished request into arguments of the types that a callback expects. An
 * adaptor picks the result out of the handler's response, converts it and passes it on after the
 * handler itself. Conversions from JSON run inside a wrapper that changes engine errors to
 * UnreadableResult. The callback runs outside that wrapper, so its own exceptions pass through as
 * they are.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/http/http_handler.h"
#include "net/http/unreadable_result.h"
#include "platform/runtime/json.h"

/// Adaptors from a finished handler to a caller's typed callback. The result is read only after a success and only when
/// it is of the expected kind; otherwise the callback gets defaults. A malformed result throws UnreadableResult.
namespace Program::Core::Web::Command {

using Handle = Engine::Shared<HttpHandler>;

template <class... Values>
using Callback = Engine::Delegate<void(const Handle&, const Values&...)>;

namespace Detail {

// The success test comes first, because the response is null after a network error.
inline const Engine::Json* ResultOf(const Handle& handle, Engine::Json::Kind kind) {
    return handle->IsSucceed() ? handle->Response()->ToResultObject(kind) : nullptr;
}

template <class Reader>
auto Reading(Reader read) {
    try {
        return read();
    } catch (const Engine::Error& error) {
        throw UnreadableResult(error.what());
    }
}

template <class T>
T Read(const Engine::Json* json) {
    // An absent result and a JSON null both give T(): 0 for an int, a null pointer for a Shared,
    // no value for an optional.
    return Reading([json] { return json && !json->IsNull() ? Engine::FromJson<T>(*json) : T(); });
}

template <class T>
T ReadMember(const Handle& handle, std::string_view key) {
    const Engine::Json* result = ResultOf(handle, Engine::Json::Kind::Object);
    return Read<T>(result ? result->Find(key) : nullptr);
}

}  // namespace Detail

inline void OnResponse(const Handle& handle, const Callback<>& callback) {
    callback(handle);
}

inline void OnResponseString(const Handle& handle, const Callback<std::string>& callback) {
    if (callback) callback(handle, handle->IsSucceed() ? handle->Response()->ToResultString() : std::string());
}

template <class T>
void OnResponseValue(const Handle& handle, const Callback<T>& callback) {
    // Without a callback nothing is parsed, so a malformed result raises no error here.
    if (!callback) return;
    callback(handle, Detail::Reading([&] { return handle->IsSucceed() ? handle->Response()->ToResultValue<T>() : 0; }));
}

template <class T>
void OnResponseObject(const Handle& handle, const Callback<Engine::Shared<T>>& callback) {
    if (!callback) return;
    callback(handle, Detail::Read<Engine::Shared<T>>(Detail::ResultOf(handle, Engine::Json::Kind::Object)));
}

template <class T>
void OnResponseArray(const Handle& handle, const Callback<std::optional<std::vector<T>>>& callback) {
    if (!callback) return;
    // The optional keeps failure apart from emptiness: a failed request gives no vector, a reply
    // of [] gives a vector of size 0.
    callback(handle, Detail::Read<std::optional<std::vector<T>>>(Detail::ResultOf(handle, Engine::Json::Kind::Array)));
}

template <class T>
void OnResponseList(const Handle& handle, const Callback<std::optional<std::vector<Engine::Shared<T>>>>& callback) {
    OnResponseArray<Engine::Shared<T>>(handle, callback);
}

/// A missing key gives its type's default.
template <class T1, class T2>
void OnResponseParse2(const Handle& handle, const Callback<T1, T2>& callback, std::string_view key1,
                      std::string_view key2) {
    // Keys are looked up separately: with {"a": 5} and the keys a and b, the first value is 5 and
    // the second its default. Both are read before the call, so one malformed member means that
    // the callback does not run.
    if (callback) callback(handle, Detail::ReadMember<T1>(handle, key1), Detail::ReadMember<T2>(handle, key2));
}

template <class T1, class T2, class T3>
void OnResponseParse3(const Handle& handle, const Callback<T1, T2, T3>& callback, std::string_view key1,
                      std::string_view key2, std::string_view key3) {
    if (!callback) return;
    callback(handle, Detail::ReadMember<T1>(handle, key1), Detail::ReadMember<T2>(handle, key2),
             Detail::ReadMember<T3>(handle, key3));
}

}  // namespace Program::Core::Web::Command
