#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/models/model.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Implement {

/// A content sheet that ships with the game, so that the first screens need no download.
struct BuiltInSheet {
    std::string_view resourceName;
    std::string_view name;  ///< The code under which the content pipeline stores its own copy.

    /// The downloaded copy if it can be read, else the built-in one. Throws when there is neither.
    std::string ReadText() const;
    /// The copy that ships with this build, whatever was downloaded. Throws when there is none.
    std::string ReadBuiltInText() const;
};

inline constexpr BuiltInSheet LOCALE_SHEET{"Data/Locale", "lca"};
inline constexpr BuiltInSheet MUSIC_SHEET{"Data/Music", "usc"};
inline constexpr BuiltInSheet COMPOSER_SHEET{"Data/Composer", "cms"};
inline constexpr BuiltInSheet CONFIG_SHEET{"Data/Config", "gcf"};

/// The language of LOCALE_SHEET.
inline constexpr const char* BUILT_IN_LOCALE_TAG = "en-US";

/// Calls `creator(tag, records)`; after any failure, which is logged as a warning, calls it with no records.
template <class Record, class Tag, class Creator>
void LoadBuiltInAssetsCustom(const BuiltInSheet& sheet, const Tag& tag, Creator creator) {
    using Records = std::vector<Engine::Shared<Record>>;
    try {
        creator(tag, Engine::ParseJson<Records>(sheet.ReadText()));
    } catch (const std::exception& error) {
        Engine::Log::Warning(error.what());
        creator(tag, Records());
    }
}

/// Opens the record type's registry, keyed by code; an empty one after a failure.
template <class Key, class Record>
void LoadBuiltInAssets(const BuiltInSheet& sheet) {
    LoadBuiltInAssetsCustom<Record>(sheet, &Record::Code,
                                    [](auto key, const auto& records) { MVC::Model<Key, Record>::Open(key, records); });
}

}  // namespace Program::Model::Service::Implement
