#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class WebRequest;
}

namespace Ext::Quelt3D::QueltExtension {

/// Where the shipped copy of a file in the document or temporary folder would lie. A path in the built-in folder is
/// unchanged; any other gives nothing.
std::optional<std::string> ToBuiltInPath(std::string_view filename);
/// The same as a file address.
std::optional<std::string> ToBuiltInUri(std::string_view filename);

/// The response code in decimal.
std::string GetHttpStatus(const Engine::WebRequest& www);

}  // namespace Ext::Quelt3D::QueltExtension
