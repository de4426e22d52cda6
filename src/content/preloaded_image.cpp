/*
 * Builds the path object for a picture and registers that same object for download before handing
 * it back to the caller.
 */
#include "content/preloaded_image.h"

#include "core/storage/app_storage.h"
#include "net/contents/asset.h"

namespace Program::Model::Service::Content {

using Ext::Quelt3D::Cdn::WWWFile;

Engine::Shared<WWWFile::Path> PreloadedImage(std::string_view url, std::string_view dirname, std::string_view name) {
    auto path = WWWFile::Path::From(Core::AppStorage::ToImagePath(url, dirname, name));
    Asset::AddDownloadPath(path);
    return path;
}

}  // namespace Program::Model::Service::Content
