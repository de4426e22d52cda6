#pragma once

#include <deque>

#include "net/contents/pipeline_step.h"

namespace Program::Model::Service::Pipeline {

using PathList = std::deque<Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>>;

/// Brings the files that are not yet installed onto the disk, a batch at a time, taking them off the list as it goes.
Engine::Routine DownloadPreloadResources(StepContext context, Engine::Shared<PathList> paths);

}  // namespace Program::Model::Service::Pipeline
