/*
 * Keeps a process-wide set of paths that callers register, and deletes them in a routine spread
 * over frames. The routine works on a snapshot of the set, gathers one result for each path and
 * hands them all over at the end.
 */
#include "core/storage/old_file_remover.h"

#include "core/storage/app_storage.h"
#include "platform/runtime/ordered_map.h"

using namespace Engine;

namespace Program::Core::Util::OldFileRemover {

namespace {

OrderedSet<std::string>& Container() {
    static OrderedSet<std::string> paths;
    return paths;
}

/// Counts one deletion. True, and starting again, when that fills the unit.
bool FillsUnit(int& count, int unit) {
    // With a unit of 3 the third call returns true; a unit of 1 or less returns true every time.
    if (++count < unit) return false;

    count = 0;
    return true;
}

}  // namespace

bool Regist(const std::string& path) {
    return Container().insert(path).second;
}

bool Unregist(const std::string& path) {
    return Container().erase(path) > 0;
}

int GetCount() {
    return static_cast<int>(Container().size());
}

void Clear() {
    Container().clear();
}

Routine DeleteAllAsync(int processingFileUnit, int processingDirUnit, ProgressCallback onProgress,
                       DoneCallback onDone) {
    // Copied because Regist, Unregist or Clear may change the set while the routine waits between
    // frames.
    const OrderedSet<std::string> paths = Container();
    std::vector<IOResult> results;
    int files = 0;
    int folders = 0;

    for (const std::string& path : paths) {
        const IOResult& result = results.emplace_back(AppStorage::Delete(path));
        if (!result) continue;

        const bool isFolder = result.type == IOResult::PathType::Directory;
        if (isFolder ? FillsUnit(folders, processingDirUnit) : FillsUnit(files, processingFileUnit)) {
            // Failures count here: three results out of ten paths give 0.3, even if one failed.
            onProgress(static_cast<float>(results.size()) / static_cast<float>(paths.size()));
            co_yield NextFrame{};
        }
    }

    onProgress(1);
    onDone(results);
}

}  // namespace Program::Core::Util::OldFileRemover
