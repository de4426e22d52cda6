/*
 * Maps paths in the writable folders to their counterparts in the built-in folder, and turns a
 * response code into text. No file is touched, so a result doesn't show that the file exists.
 */
#include "toolkit/engine/path_helpers.h"

#include "foundation/text/make_file_uri.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/web/web_request.h"

namespace Ext::Quelt3D::QueltExtension {

std::optional<std::string> ToBuiltInPath(std::string_view filename) {
    const std::string builtIn = Engine::Folders::BuiltIn();
    // The folder may stand anywhere in the name, so a prefix before it does no harm.
    if (filename.find(builtIn) != std::string_view::npos) return std::string(filename);

    for (const std::string& folder : {Engine::Folders::Documents(), Engine::Folders::Temporary()}) {
        const size_t start = filename.find(folder);
        // Everything up to the end of the folder is replaced: with folders /docs and /app,
        // /docs/a/b.txt becomes /app/a/b.txt.
        if (start != std::string_view::npos) return builtIn + std::string(filename.substr(start + folder.size()));
    }
    return std::nullopt;
}

std::optional<std::string> ToBuiltInUri(std::string_view filename) {
    const auto path = ToBuiltInPath(filename);
    if (!path) return std::nullopt;
    return String::MakeFileUri::Rebuild(*path);
}

std::string GetHttpStatus(const Engine::WebRequest& www) {
    return std::to_string(www.Status());
}

}  // namespace Ext::Quelt3D::QueltExtension
