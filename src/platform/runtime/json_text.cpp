#include <nlohmann/json.hpp>

#include "platform/runtime/error.h"
#include "platform/runtime/json_value.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

/// Values are walked recursively, so a hostile text must not nest without bound.
constexpr int MAX_DEPTH = 128;

Json FromDocument(const Document& document, int depth) {
    if (depth > MAX_DEPTH) throw Error("JSON:TOO_DEEP");

    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number_integer()) {
        // The library holds a non-negative integer as unsigned, so one may exceed int64_t.
        // 9223372036854775807 stays an integer; 9223372036854775808 falls through to the double
        // below and may lose digits.
        const bool fits = !document.is_number_unsigned() || std::in_range<int64_t>(document.get<uint64_t>());
        if (fits) return document.get<int64_t>();
    }
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();

    if (document.is_array()) {
        Json::Array items;
        items.reserve(document.size());
        for (const Document& item : document) items.push_back(FromDocument(item, depth + 1));
        return items;
    }
    if (document.is_object()) {
        Json::Object members;
        members.reserve(document.size());
        for (const auto& [key, value] : document.get_ref<const Document::object_t&>()) {
            members.emplace_back(key, FromDocument(value, depth + 1));
        }
        return members;
    }
    return {};
}

Document ToDocument(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInt64();
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Array: {
            Document array = Document::array();
            for (const Json& item : json.Items()) array.push_back(ToDocument(item));
            return array;
        }
        case Json::Kind::Object: {
            Document object = Document::object();
            // Assigning by key folds duplicates: the first one's place is kept with the last one's
            // value.
            for (const auto& [key, value] : json.Members()) object[key] = ToDocument(value);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text), 0);
    } catch (const Document::exception& failure) {
        throw Error(std::string("JSON:MALFORMED:") + failure.what());
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// An indent of -1 puts everything on one line. Invalid UTF-8 in a string is written as the
// replacement character, where the library's default handler would throw.
std::string Json::Dump(JsonLayout layout) const {
    return ToDocument(*this).dump(layout == JsonLayout::Indented ? 2 : -1, ' ', false,
                                  Document::error_handler_t::replace);
}

}  // namespace Engine
