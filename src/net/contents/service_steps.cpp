/*
 * Steps the tasks that the content managers supply and turns their outcome into the pipeline
 * step's progress or failure. Each opening step makes one SubTaskHandle, which carries the cancel
 * signal in and brings progress and an exception back out. The stepping loops read its progress
 * once per frame and its error after a task has ended.
 */
#include "net/contents/service_steps.h"

#include "core/storage/old_file_remover.h"
#include "net/contents/contents_manager.h"
#include "net/contents/post_contents_manager.h"
#include "net/contents/sub_task_handle.h"

using namespace Engine;

namespace Program::Model::Service::Pipeline {
namespace {

using Implement::ContentsManager;
using Implement::PostContentsManager;
using SubTaskHandle = Asset::SubTaskHandle;

constexpr int OLD_FILES_PER_FRAME = 10;
constexpr int OLD_FOLDERS_PER_FRAME = 1;

Shared<SubTaskHandle> MakeHandle(const StepContext& context) {
    auto handle = MakeShared<SubTaskHandle>();
    handle->signal = context.signal;
    return handle;
}

/// The handle's error, if it is an E.
template <class E>
std::optional<E> ErrorOf(const SubTaskHandle& handle) {
    // An exception_ptr can be examined only by rethrowing it. An error of another type derived
    // from std::exception gives nullopt.
    try {
        if (handle.IsError()) std::rethrow_exception(handle.except);
    } catch (const E& error) {
        return error;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// Each task has an equal share of the step's progress.
Routine RunInOrder(StepContext context, std::vector<Routine> tasks, Shared<SubTaskHandle> handle,
                   OnClientUpdated onClientUpdated) {
    const auto count = static_cast<float>(tasks.size());
    float finished = 0;

    for (Routine& task : tasks) {
        // The tasks share one handle, so the last task's full progress has to go before the next
        // one is measured.
        handle->Clear();
        while (task.Step()) {
            // With four tasks, one finished and the handle at 0.5, this reports (1 + 0.5) / 4 =
            // 0.375.
            context.Report((finished + handle->progress) / count);
            co_yield NextFrame{};
        }
        context.Report(++finished / count);

        if (handle->IsError()) {
            if (const auto updated = ErrorOf<Asset::ClientUpdatedException>(*handle)) onClientUpdated(*updated);
            context.Fail(Failure::Of(handle->except));
            co_return;
        }
    }
    context.Report(1);
    co_yield NextFrame{};
}

}  // namespace

Routine OpenSheets(StepContext context, Shared<BundleSet> set) {
    const Shared<SubTaskHandle> handle = MakeHandle(context);
    handle->inData = set->sheets;

    for (Routine task = ContentsManager::OpenSheetTask(handle); task.Step();) {
        context.Report(handle->progress);
        co_yield NextFrame{};
    }

    // A missing sheet is tolerated: SkipError drops the exception, so the check below lets the
    // step go on.
    if (ErrorOf<ContentsManager::SheetNotFoundException>(*handle)) handle->SkipError();
    if (handle->IsError()) {
        context.Fail(Failure::Of(handle->except));
        co_return;
    }

    // Reached on success alone; a failed step leaves the set's sheets in place.
    set->sheets.clear();
    context.Report(1);
    co_yield NextFrame{};
}

Routine OpenServiceContents(StepContext context, OnClientUpdated onClientUpdated) {
    const Shared<SubTaskHandle> handle = MakeHandle(context);
    // The tasks are created during this call, not at the first step, and report into the same
    // handle that RunInOrder reads.
    return RunInOrder(context, ContentsManager::OpenServiceTasks(handle), handle, std::move(onClientUpdated));
}

Routine OpenPostServiceContents(StepContext context, OnClientUpdated onClientUpdated) {
    const Shared<SubTaskHandle> handle = MakeHandle(context);
    return RunInOrder(context, PostContentsManager::OpenPostServiceTasks(context.signal, handle), handle,
                      std::move(onClientUpdated));
}

Routine RemoveOldContent(StepContext context) {
    Asset::GetHooks().registerOldLocations();

    Routine removal = Core::Util::OldFileRemover::DeleteAllAsync(
        OLD_FILES_PER_FRAME, OLD_FOLDERS_PER_FRAME, [context](float progress) { context.Report(progress); }, nullptr);
    while (removal.Step()) co_yield NextFrame{};

    context.Report(1);
    co_yield NextFrame{};
}

}  // namespace Program::Model::Service::Pipeline
