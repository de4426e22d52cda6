#include "toolkit/tasks/quelt_async_handler.h"

#include "toolkit/engine/engine_text.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Ext::Quelt3D {

using Engine::ArgumentError;
using Engine::ClassName;
using Engine::Format;

void QueltAsyncHandler::OnStart() {
    if (!In()) {
        throw ArgumentError(Format("QUELT_ASYNC_HANDER_INVALID_INPUT:{0}, INPUT:{1}, INPUT_TYPE:{2}",
                                   ClassName(typeid(*this)), "null", "null"));
    }

    auto stages = GetSubRoutines();
    if (!stages) throw ArgumentError(Format("QUELT_ASYNC_HANDER_SUBROUTINE_IS_NULL:{0}", ClassName(typeid(*this))));

    const auto self = std::static_pointer_cast<QueltAsyncHandler>(shared_from_this());
    CoroutineTaskManager::AddTask(Run(self, std::move(*stages)));
}

Engine::Routine QueltAsyncHandler::Run(Engine::Shared<QueltAsyncHandler> job, SubRoutines stages) {
    const auto stageOutput = Engine::MakeShared<SubRoutineOutput>();

    for (const SubRoutine& stage : stages) {
        stageOutput->outSubProgress = 0;
        job->SetSubProgressRange(job->Progress() + 1.0f / static_cast<float>(stages.size()));

        Engine::Routine routine = stage(job->In(), job->Out(), stageOutput);
        while (routine.Step()) {
            job->Report(stageOutput->outSubProgress);
            co_yield routine.TakeYield();
            if (job->EndIfCancelled()) co_return;
        }

        job->Report(1);
        co_yield Engine::NextFrame{};
        if (job->EndIfCancelled()) co_return;
    }

    job->Done();
    co_yield Engine::NextFrame{};
}

void QueltAsyncHandler::Report(float subProgress) {
    SetSubProgress(subProgress);
    Update();
}

bool QueltAsyncHandler::EndIfCancelled() {
    if (!Async::CancellableSignal::IsCancelled(In()->signal)) return false;

    Cancel();
    OnCancelDone();
    return true;
}

std::optional<QueltAsyncHandler::SubRoutines> QueltCommonAsyncHandler::GetSubRoutines() {
    if (const auto input = In().As<Input>()) return input->subRoutinesLink;

    const AbstractAsyncHandler::Input* given = In().get();
    throw ArgumentError(Format("QUELT_COMMON_ASYNC_HANDER_INVALID_INPUT:{0}, INPUT:{1}, INPUT_TYPE:{2}",
                               ClassName(typeid(*this)), TextOrNull(given),
                               given ? ClassName(typeid(*given)) : "null"));
}

}  // namespace Ext::Quelt3D
