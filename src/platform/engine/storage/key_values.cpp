#include "platform/engine/storage/key_values.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "platform/engine/storage/whole_file.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/log.h"
#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

constexpr const char* spareSuffix = ".good";

std::optional<KeyValues> Read(const std::string& path) {
    const auto text = ReadWholeFile(path);
    return text ? KeyValues::Parse(*text) : std::nullopt;
}

// Reals are kept as texts, since JSON has no number for an infinity.
float ReadReal(const std::string& text) {
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw std::invalid_argument("not a real");
    return value;
}

}  // namespace

std::optional<KeyValues> KeyValues::Parse(std::string_view text) try {
    const Json json = Json::Parse(text);
    KeyValues values;
    for (const auto& [key, value] : json["integers"].Members()) values.Set(key, value.AsInt());
    for (const auto& [key, value] : json["reals"].Members()) values.Set(key, ReadReal(value.AsString()));
    for (const auto& [key, value] : json["texts"].Members()) values.Set(key, value.AsString());
    return values;
} catch (const std::exception&) {
    return std::nullopt;
}

std::string KeyValues::Serialize() const {
    Json::Object integers, reals, texts;
    for (const auto& [key, value] : entries_) {
        const std::string name = Utf8::Repair(key);
        if (const auto* integer = std::get_if<int>(&value)) integers.emplace_back(name, *integer);
        if (const auto* real = std::get_if<float>(&value)) reals.emplace_back(name, fmt::format("{}", *real));
        if (const auto* text = std::get_if<std::string>(&value)) texts.emplace_back(name, Utf8::Repair(*text));
    }
    return Json(Json::Object{{"integers", integers}, {"reals", reals}, {"texts", texts}}).Dump(JsonLayout::Indented);
}

KeyValues KeyValues::Load(const std::string& path) {
    if (auto values = Read(path)) return *values;
    if (std::error_code error; !std::filesystem::exists(path, error)) return {};

    const auto spare = Read(path + spareSuffix);
    std::rename(path.c_str(), (path + ".damaged").c_str());
    Log::Warning(path + " is damaged and was set aside; " + (spare ? "using the last good copy" : "starting afresh"));
    if (spare) spare->Save(path);
    return spare.value_or(KeyValues());
}

bool KeyValues::Save(const std::string& path) const try {
    const std::string text = Serialize();
    ReplaceWholeFile(path, text);
    ReplaceWholeFile(path + spareSuffix, text);
    return true;
} catch (const std::exception& error) {
    Log::Warning(error.what());
    return false;
}

}  // namespace Engine
