#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/contents/bundle.h"

namespace Engine {
class Json;
}

namespace Program::Model::Service::Implement {

/// One content sheet: what it is called, where it is kept, and where its records go.
struct SheetInfo {
    /// Takes the converted records into use.
    using BuildFunc = Engine::Action;
    /// Converts the rows of an array into records; throws when one does not fit.
    using ParseFunc = BuildFunc (*)(const Engine::Json& rows);

    SheetInfo(std::string_view code, std::string name, ParseFunc parse);

    std::string alias;
    std::string filename;  ///< The cache file.
    std::string sheetname;
    std::string sheetnameLower;  ///< Its key in the bundle maps.
    Asset::Sheet sheet;          ///< Set once it is found there.
    ParseFunc parseFunc;

    /// Fills the registry from the sheet's text. After a failure, which is logged as a warning and gives false, the
    /// registry is open and empty.
    bool ParseJson(const std::optional<std::string>& text) const;
};

/// Every sheet of the game, in the order of loading.
std::vector<SheetInfo> CreateSheetInfos();

}  // namespace Program::Model::Service::Implement
