/*
 * Keeps keyed integers, reals and texts as JSON with one section for each kind, and stores that
 * JSON as a main file plus a ".good" spare. Save serializes once, then replaces the main file and
 * after it the spare, so a kill between the two leaves a new main file beside an older whole copy.
 * Load trusts the main file first and brings the spare level with it; only when the main file
 * fails to read or parse does it turn to the spare.
 */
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
    // A text that is no number or does not fit a float throws, and Parse then gives up the whole
    // text. An infinity is written as "inf", which from_chars reads back.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw std::invalid_argument("not a real");
    return value;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

/// Moves a damaged file out of the way under a name of its own, so that an earlier one set aside stays too.
void SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // With "x.damaged" taken, the names tried are "x.damaged-2", then "x.damaged-3", until one is
    // free.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    if (std::rename(path.c_str(), aside.c_str()) != 0) Log::Warning("cannot set " + path + " aside");
}

/// A file that is saved seldom, as the credentials are, would otherwise go on with its copy lost or damaged, and the
/// next damage would find nothing to come back from.
void KeepSpare(const std::string& sparePath, const std::string& text) {
    // A spare that is missing or unreadable gives no text, which compares unequal, so it is made
    // again just like a stale one.
    if (ReadWholeFile(sparePath) == text) return;
    // Failing to mend the spare must not fail Load, which already holds whole values from the main
    // file.
    try {
        ReplaceWholeFile(sparePath, text);
        Log::Warning(sparePath + " was not a whole copy; made again");
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
    }
}

}  // namespace

// The try covers the whole function, so a standard exception from one bad entry rejects everything
// and no caller sees half-filled values.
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
        // Without a precision, fmt writes the shortest digits that read back as the same float, so
        // 0.1f becomes "0.1" and survives a round trip unchanged.
        if (const auto* real = std::get_if<float>(&value)) reals.emplace_back(name, fmt::format("{}", *real));
        if (const auto* text = std::get_if<std::string>(&value)) texts.emplace_back(name, Utf8::Repair(*text));
    }
    return Json(Json::Object{{"integers", integers}, {"reals", reals}, {"texts", texts}}).Dump(JsonLayout::Indented);
}

KeyValues KeyValues::Load(const std::string& path, Found* found) {
    Found ignored;
    Found& outcome = found ? *found : ignored;
    outcome = Found::Whole;
    const std::string sparePath = path + spareSuffix;
    if (const auto text = ReadWholeFile(path)) {
        if (auto values = Parse(*text)) {
            KeepSpare(sparePath, *text);
            return *values;
        }
    }

    // Looked up before anything is renamed. A main file that exists here has failed to read or
    // parse, which tells damage from a first start.
    const bool present = Exists(path), sparePresent = Exists(sparePath);
    outcome = Found::Nothing;
    if (!present && !sparePresent) return {};

    const auto spare = Read(sparePath);
    // Must come before the restoring Save, whose rename would otherwise replace the damaged file.
    if (present) SetAside(path);
    if (spare) {
        Log::Warning(path + (present ? " is damaged and was set aside" : " is missing") + "; using the last good copy");
        spare->Save(path);
        outcome = Found::Restored;
        return *spare;
    }

    if (sparePresent) SetAside(sparePath);
    Log::Warning(path + " and its last good copy cannot be read and were set aside; starting afresh");
    outcome = Found::Damaged;
    return {};
}

bool KeyValues::Save(const std::string& path, std::error_code* error) const try {
    const std::string text = Serialize();
    ReplaceWholeFile(path, text);
    ReplaceWholeFile(path + spareSuffix, text);
    if (error) error->clear();
    return true;
} catch (const std::exception& failure) {
    Log::Warning(failure.what());
    // ReplaceWholeFile throws a system_error with the system's code; a failure without one is
    // reported as io_error.
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    if (error) *error = system ? system->code() : std::make_error_code(std::errc::io_error);
    return false;
}

}  // namespace Engine
