/*
 * Puts a catch-all region, "UN", on top of the plain region tables and keeps a map from languages
 * to their web codes. Open fills the region tables first, because the extra code is appended to
 * their order list. After that, a lookup that fails below is turned into the name or position of
 * "UN" here. Close drops both, and pointers handed out before it must not be used afterwards.
 */
#include "foundation/text/nation.h"

#include <memory>

namespace Ext::Nation {
namespace {

using enum SystemLanguage;

constexpr std::pair<SystemLanguage, std::string_view> WEB_CODES[] = {
    {Afrikaans, "af"},  {Arabic, "ar"},        {Basque, "eu"},   {Belarusian, "be"}, {Bulgarian, "bg"},
    {Catalan, "ca"},    {Chinese, "zh"},       {Czech, "cs"},    {Danish, "da"},     {Dutch, "nl"},
    {English, "en"},    {Estonian, "et"},      {Faroese, "fo"},  {Finnish, "fi"},    {French, "fr"},
    {German, "de"},     {Greek, "el"},         {Hebrew, "he"},   {Hungarian, "hu"},  {Icelandic, "is"},
    {Indonesian, "id"}, {Italian, "it"},       {Japanese, "ja"}, {Korean, "ko"},     {Latvian, "lv"},
    {Lithuanian, "lt"}, {Norwegian, "no"},     {Polish, "pl"},   {Portuguese, "pt"}, {Romanian, "ro"},
    {Russian, "ru"},    {SerboCroatian, "sr"}, {Slovak, "sk"},   {Slovenian, "sl"},  {Spanish, "es"},
    {Swedish, "sv"},    {Thai, "th"},          {Turkish, "tr"},  {Ukrainian, "uk"},  {Vietnamese, "vi"},
    {Unknown, "un"},
};

std::unique_ptr<LanguageMap> languages;

}  // namespace

void Open() {
    Nation_ISO3166::Open();
    // The region tables are rebuilt just before, so opening twice still leaves a single "UN". It
    // joins only the order list and gets no entry among the names, so its own name comes from the
    // fallback in GetName.
    Nation_ISO3166::IsoCodeOrderList()->emplace_back("UN");

    languages = std::make_unique<LanguageMap>();
    for (const auto& [language, code] : WEB_CODES)
        languages->emplace(language, QueltLanguage{std::string(code), language});
}

void Close() {
    Nation_ISO3166::Close();
    languages.reset();
}

const LanguageMap* QueltLanguages() {
    return languages.get();
}

std::string GetName(std::string_view isoCode) {
    const std::string name = Nation_ISO3166::GetName(isoCode);
    return name.empty() ? "Unite Nations" : name;
}

int GetOrder(std::string_view isoCode) {
    const int order = Nation_ISO3166::GetOrder(isoCode);
    // "UN" has to stay the last entry for this to hold. With 111 regions before it the list has
    // 112 entries, so an unknown code gives 111.
    return order >= 0 ? order : static_cast<int>(IsoCodeOrderList()->size()) - 1;
}

}  // namespace Ext::Nation
