#pragma once

#include <cstdint>
#include <string>

#include "content/settings/locale_code.h"
#include "core/domain/account_types.h"
#include "core/singleton/singleton.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Domain::Asset {
struct LocaleData;
}

namespace Program::Model::Service::Content {

using Domain::Code::LocaleCode;

/// The texts that the player reads, by id and in the player's language. Languages are tags such as "en-US".
class Locale : public Core::ContentsSingleton<Locale> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Table = Engine::OrderedMap<int64_t, Engine::Shared<Domain::Asset::LocaleData>>;

    /// `defaultValue` when the language has no table, or its table lacks the id.
    static std::string Get(int64_t code, const std::string& defaultValue = {});
    static std::string GetByLanguage(int64_t code, const std::string& language, const std::string& defaultValue = {});

    /// Kept between runs.
    static std::string Language();
    static void SetLanguage(const std::string& language);

    /// The language as the game server knows it, which is English whatever the tag.
    static Domain::Type::Language LanguageType();
    static Domain::Type::Language ToLanguageType(const std::string& language);

    /// Null when that language has none.
    static Engine::Shared<const Table> GetTable(const std::string& language);

    /// Picks up a table of the current language that has replaced the one in use. False when there is none.
    static bool UpdateDefaultTable();
};

}  // namespace Program::Model::Service::Content
