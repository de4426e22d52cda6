#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/shared.h"

// The text forms here are indented JSON for logs. They leave out parameters and results, which hold secrets.
namespace Program::Core::Web {

class HttpHandler;
using HttpCallback = Engine::Delegate<void(const Engine::Shared<HttpHandler>&)>;

/// One call of the game server's API. Every attempt at it shares this record.
class HttpRequest {
public:
    HttpRequest(HttpCallback callback, std::string apiAddress, std::string clazz, std::string method,
                Engine::Json::Array paramz);

    const std::string& Url() const { return url_; }
    const std::string& ApiAddress() const { return apiAddress_; }
    const std::string& Class() const { return clazz_; }
    const std::string& Method() const { return method_; }
    const Engine::Json::Array& Params() const { return paramz_; }
    const HttpCallback& Callback() const { return callback_; }

    Engine::Json Describe() const;
    std::string ToString() const;

private:
    std::string url_, apiAddress_, clazz_, method_;
    Engine::Json::Array paramz_;
    HttpCallback callback_;
};

/// An instruction that the server pushes along with a reply.
struct HttpInvoke {
    std::string name;
    Engine::Json jarray;  ///< The arguments: an array, or null.

    Engine::Json Describe() const;
    std::string ToString() const;
};

class HttpResponse {
public:
    /// The envelope of a reply.
    struct JsonData {
        int code = 0;
        Engine::Json result;
        std::vector<HttpInvoke> invoke;
    };

    explicit HttpResponse(JsonData jsonData) : jsonData_(std::move(jsonData)) {}

    /// Null when the text is no envelope.
    static Engine::Shared<HttpResponse> TryParse(std::string_view text);

    int Code() const { return jsonData_.code; }
    const Engine::Json& Result() const { return jsonData_.result; }
    bool HasResult() const { return !Result().IsNull(); }
    bool HasInvoke() const { return !Invokes().empty(); }
    const std::vector<HttpInvoke>& Invokes() const { return jsonData_.invoke; }

    /// The result when it is of that kind, else null.
    const Engine::Json* ToResultObject(Engine::Json::Kind kind) const;

    /// For `int` and `int64_t`. 0 without a result; throws on one that is no such number.
    template <class T>
    T ToResultValue() const;

    /// A spelled-out "\r\n" becomes a line feed. Empty without a result.
    std::string ToResultString() const;

    Engine::Json Describe() const;
    std::string ToString() const;

private:
    JsonData jsonData_;
};

}  // namespace Program::Core::Web
