#pragma once

namespace Program::Model::Service {

/// Hands the CDN cache, the downloader and the content pipeline to the hooks of the application core.
void FillContentHooks();

}  // namespace Program::Model::Service
