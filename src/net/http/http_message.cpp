/*
 * Builds the record of an API request and turns the text of a reply into an envelope of code,
 * result and invokes. TryParse accepts only a JSON object, ReadEnvelope binds its fields, and
 * ReadInvoke checks each pushed instruction. The result itself stays raw JSON until a caller asks
 * for it through one of the ToResult methods.
 */
#include "net/http/http_message.h"

#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Program::Core::Web {

namespace {

HttpInvoke ReadInvoke(const Json& json) {
    HttpInvoke invoke;
    JsonTable()("name", invoke.name)("params", invoke.jarray).Read(json);
    // Throwing here rejects the whole reply, not just this invoke, because nothing catches it
    // before TryParse.
    if (!invoke.jarray.IsNull() && !invoke.jarray.IsArray()) throw ArgumentError("An invoke's params are no array");
    return invoke;
}

HttpResponse::JsonData ReadEnvelope(const Json& json) {
    HttpResponse::JsonData envelope;
    std::vector<Json> invokes;
    JsonTable()("code", envelope.code)("result", envelope.result)("invoke", invokes).Read(json);

    for (const Json& invoke : invokes) envelope.invoke.push_back(ReadInvoke(invoke));
    return envelope;
}

}  // namespace

// Members are initialised in the order of their declaration, and url_ comes first. It must stay
// there, since it reads the three strings before they are moved from: "a", "b" and "c" give
// "a/b/c".
HttpRequest::HttpRequest(HttpCallback callback, std::string apiAddress, std::string clazz, std::string method,
                         Json::Array paramz)
    : url_(Format("{0}/{1}/{2}", apiAddress, clazz, method)),
      apiAddress_(std::move(apiAddress)),
      clazz_(std::move(clazz)),
      method_(std::move(method)),
      paramz_(std::move(paramz)),
      callback_(std::move(callback)) {}

Json HttpRequest::Describe() const {
    return Json::Object{{"url", url_}, {"apiAddress", apiAddress_}, {"clazz", clazz_}, {"method", method_}};
}

std::string HttpRequest::ToString() const {
    return Describe().Dump(JsonLayout::Indented);
}

Json HttpInvoke::Describe() const {
    return Json::Object{{"name", name}};
}

std::string HttpInvoke::ToString() const {
    return Describe().Dump(JsonLayout::Indented);
}

Shared<HttpResponse> HttpResponse::TryParse(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) return nullptr;

    try {
        return MakeShared<HttpResponse>(ReadEnvelope(*json));
    } catch (const Error&) {
        return nullptr;
    }
}

// The pointer leads into this response, so it must not outlive it.
const Json* HttpResponse::ToResultObject(Json::Kind kind) const {
    return Result().GetKind() == kind ? &Result() : nullptr;
}

template <class T>
T HttpResponse::ToResultValue() const {
    return HasResult() ? FromJson<T>(Result()) : 0;
}

// The template's body is in this source file, so a further type needs its own instantiation here
// to link.
template int HttpResponse::ToResultValue<int>() const;
template int64_t HttpResponse::ToResultValue<int64_t>() const;

std::string HttpResponse::ToResultString() const {
    // The raw literal matches four characters, backslash, r, backslash, n, and not a real line
    // break.
    return Utf8::Replace(Result().ToString(), R"(\r\n)", "\n");
}

Json HttpResponse::Describe() const {
    Json invokes = Json::Array();
    for (const HttpInvoke& invoke : Invokes()) invokes.Add(invoke.Describe());
    return Json::Object{{"code", Code()}, {"invoke", invokes}};
}

std::string HttpResponse::ToString() const {
    return Describe().Dump(JsonLayout::Indented);
}

}  // namespace Program::Core::Web
