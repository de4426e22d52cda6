/*
 * Downloads the preload files to the disk in batches, so that only a limited number of loads is
 * pending at once. StartBatch takes paths off the front of the shared list and starts what is
 * missing; the routine waits for that batch, reports progress and goes on until the list is empty
 * or the run is cancelled.
 */
#include "net/contents/preload_step.h"

#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;

namespace Program::Model::Service::Pipeline {
namespace {

constexpr uint32_t OPTIONS =
    WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE | WWWFile::OPTION_AUTO_DELETE | WWWFile::OPTION_NO_LOAD;

struct Batch {
    Shared<WWWFileWaiter> waiter = MakeShared<WWWFileWaiter>();
    // Files that ship with the build need no load, so they count as done from the start.
    int packaged = 0;

    int DoneCount() const { return packaged + waiter->DoneCount(); }
};

Shared<WWWFile::Handle> Download(const StepContext& context, const Shared<WWWFile::Path>& path) {
    return WWWFile::Load(WWWFile::ResourceType::Bytes, path->NetworkUri(), path, OPTIONS, WWWFile::ORDER::Default,
                         [context](const Shared<WWWFile::Handle>& handle) {
                             if (!handle->Value()->Succeed()) context.Fail(Failure::Of(*handle->Value()));
                         });
}

Batch StartBatch(const StepContext& context, PathList& paths, std::unordered_set<std::string>& taken) {
    Batch batch;
    // At least one path is taken even if bufferCount is 0, or the caller's loop would never empty
    // the list. Skipped paths use up room too: with a bufferCount of 4, ten paths make batches of
    // 4, 4 and 2.
    for (int room = std::max(1, WWWMultiplexer::ZARN().bufferCount); room > 0 && !paths.empty(); --room) {
        const Shared<WWWFile::Path> path = std::move(paths.front());
        paths.pop_front();
        if (path->CheckStatus(&taken) != WWWFile::Path::Status::NotInstalled) continue;

        if (path->HasBuiltIn()) {
            ++batch.packaged;
        } else {
            batch.waiter->Add(Download(context, path));
        }
    }
    return batch;
}

}  // namespace

Routine DownloadPreloadResources(StepContext context, Shared<PathList> paths) {
    // Taken before the batches shorten the list. With 10 paths, 4 done earlier and 2 done in this
    // batch, the report is 0.6.
    const auto count = static_cast<float>(paths->size());
    std::unordered_set<std::string> taken;
    int doneInEarlierBatches = 0;

    while (!paths->empty() && !context.IsCancelled()) {
        const Batch batch = StartBatch(context, *paths, taken);
        for (Routine wait = AwaitLoads(batch.waiter, context.signal); wait.Step();) {
            context.Report(static_cast<float>(doneInEarlierBatches + batch.DoneCount()) / count);
            co_yield NextFrame{};
        }
        doneInEarlierBatches += batch.DoneCount();
    }
}

}  // namespace Program::Model::Service::Pipeline
