/*
 * Turns the text of one sheet into records through the sheet's parseFunc. ParseJson converts all
 * rows first and calls the returned function second, so a row that does not fit is found before
 * any record is put to use.
 */
#include "net/contents/sheet_info.h"

#include "core/storage/app_storage.h"
#include "foundation/text/json_indent.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/log.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

// The lower-case name is made from the member, because `name` has been moved from by then;
// sheetname must stay declared before it.
SheetInfo::SheetInfo(std::string_view code, std::string name, ParseFunc parse)
    : alias(code),
      filename(Core::AppStorage::FolderDocument().Combine({Asset::CSTR_SHEET_PATH, code, Asset::CSTR_SHEET_EXT})),
      sheetname(std::move(name)),
      sheetnameLower(Utf8::ToLower(sheetname)),
      parseFunc(parse) {}

bool SheetInfo::ParseJson(const std::optional<std::string>& text) const {
    const auto buildEmpty = [this](std::string_view stage, const std::string& details) {
        Log::Warning(
            Format("CONTENTS:DO_PARSE:{0}:{1}, URL:{2}, FILE:{3}{4}", stage, sheetname, sheet.uri, filename, details));
        parseFunc(Json::Array())();
        return false;
    };
    if (!text) return buildEmpty("JSON_TEXT_IS_NULL", "");

    // Names the phase under way for the log. Text such as {} parses but is no array, so it still
    // counts as JARRAY_PARSE_EXCEPT.
    std::string_view stage = "JARRAY_PARSE_EXCEPT";
    try {
        const Json rows = Json::Parse(*text);
        if (!rows.IsArray()) throw ArgumentError("a sheet is an array");

        stage = "JARRAY_TO_OBJ_EXCEPT";
        const BuildFunc build = parseFunc(rows);

        stage = "MVC_MODEL_OPEN_EXCEPT";
        build();
        return true;
    } catch (const std::exception& error) {
        return buildEmpty(stage,
                          Format(", EXCEPT:{0}, JSON:{1}", error, Ext::String::StringExtension::FormatJson(*text)));
    }
}

}  // namespace Program::Model::Service::Implement
