/*
 * Finds texts by id in the table of a language. Get works from a table kept in the singleton,
 * while GetByLanguage asks the registry on each call. The kept table changes only through
 * UpdateDefaultTable, which SetLanguage calls and Get falls back on while there is none.
 */
#include "content/settings/locale.h"

#include "foundation/models/model.h"
#include "net/records/locale_data.h"
#include "toolkit/engine/cached_value.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

class Locale::_Singleton : public ISingleton {
public:
    Ext::Quelt3D::CachedString language{"cvbkndfgbjuh22", "en-US"};
    Shared<const Table> defaultTable;  ///< Looked up again for as long as it is null.
};

namespace {

std::string TextOf(const Shared<const Locale::Table>& table, int64_t code, const std::string& defaultValue) {
    // FindValue points at the map's shared pointer, hence the double dereference below.
    const auto* row = table ? Engine::FindValue(*table, code) : nullptr;
    return row ? (*row)->text : defaultValue;
}

}  // namespace

Shared<Core::ISingleton> Locale::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string Locale::Get(int64_t code, const std::string& defaultValue) {
    if (!Singleton().defaultTable) UpdateDefaultTable();
    return TextOf(Singleton().defaultTable, code, defaultValue);
}

std::string Locale::GetByLanguage(int64_t code, const std::string& language, const std::string& defaultValue) {
    return TextOf(GetTable(language), code, defaultValue);
}

std::string Locale::Language() {
    return Singleton().language.Value();
}

void Locale::SetLanguage(const std::string& language) {
    Singleton().language.SetValue(language);
    // Must follow the store, since it reads the language back. If the new language has no table,
    // the kept one becomes null and Get returns defaults instead of texts in the old language.
    UpdateDefaultTable();
}

Domain::Type::Language Locale::LanguageType() {
    return ToLanguageType(Language());
}

Domain::Type::Language Locale::ToLanguageType(const std::string& /*language*/) {
    return Domain::Type::Language::EN;
}

Shared<const Locale::Table> Locale::GetTable(const std::string& language) {
    const auto row = MVC::Model<std::string, Domain::Asset::LocaleTableData>::Get(language);
    if (!row) return nullptr;
    // Points at the row's map but shares ownership of the row, so nothing is copied and a holder
    // keeps the table alive.
    return std::shared_ptr<const Table>(row, &row->values);
}

bool Locale::UpdateDefaultTable() {
    Singleton().defaultTable = GetTable(Language());
    return Singleton().defaultTable != nullptr;
}

}  // namespace Program::Model::Service::Content
