#pragma once

#include <string_view>

#include "net/cdn/www_path.h"

namespace Program::Model::Service::Content {

/// The path of a picture that is kept as `dirname` + `name`, and is downloaded before the first screen.
Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path> PreloadedImage(std::string_view url, std::string_view dirname,
                                                                std::string_view name);

}  // namespace Program::Model::Service::Content
