#pragma once

#include <string>

#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

/// What a preference holds as JSON text; an empty value when it is missing or damaged.
template <class T>
T ReadStoredJson(const std::string& key) {
    const std::string text = Engine::Preferences::GetString(key);
    if (text.empty()) return {};

    try {
        return Engine::ParseJson<T>(text);
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format("PREFERENCE:DAMAGED:KEY:{0}, {1}", key, error));
        return {};
    }
}

}  // namespace Program::Model::Service::Content
