#pragma once

#include <string>
#include <vector>

#include "core/storage/io_result.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/routine.h"

/// Collects the files and folders of an older storage layout, and deletes them a few per frame.
namespace Program::Core::Util::OldFileRemover {

using ProgressCallback = Engine::Delegate<void(float progress)>;
using DoneCallback = Engine::Delegate<void(const std::vector<IOResult>& results)>;

/// False when the path was registered already.
bool Regist(const std::string& path);
bool Unregist(const std::string& path);
int GetCount();
void Clear();

/// A frame ends after that many deleted files or folders; failures and missing paths do not count. The paths stay
/// registered.
Engine::Routine DeleteAllAsync(int processingFileUnit, int processingDirUnit, ProgressCallback onProgress,
                               DoneCallback onDone);

}  // namespace Program::Core::Util::OldFileRemover
