#pragma once

#include <string>

namespace Engine {
class WebRequest;
}

/// Keeps what a captive portal or another stranger answered out of the CDN cache: while the manifest lists the CDN's
/// server names, a response must give one of them in its "Server" header.
namespace Program::Model::Service::CdnServerCheck {

bool AcceptsResponse(const std::string& uri, const Engine::WebRequest& request);

/// The same for the downloader's raw header lines, each ended by "\r\n".
bool AcceptsHeaderText(const std::string& uri, const std::string& headerText);

}  // namespace Program::Model::Service::CdnServerCheck
