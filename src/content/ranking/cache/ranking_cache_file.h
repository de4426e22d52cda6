#pragma once

#include <string>

#include "content/ranking/cache/ranking_cache_model.h"
#include "platform/runtime/routine.h"

namespace Program::Model::Service::Content {

/// The file work of the ranking cache, at most 60 lines to a frame. A step that fails throws.
namespace RankingCacheFile {

Engine::Routine Write(std::string path, Engine::Shared<const RankingCacheBaseModel> model);
Engine::Routine Read(std::string path, Engine::Shared<RankingCacheBaseModel> model);
Engine::Routine Remove(std::string path);

}  // namespace RankingCacheFile

}  // namespace Program::Model::Service::Content
