#pragma once

#include <optional>
#include <vector>

#include "foundation/async/abstract_async_handler.h"
#include "platform/runtime/routine.h"

namespace Ext::Quelt3D {

/// A job that runs as a row of stages on the task host, a frame apart, each with an equal share of the progress.
/// Cancellation is seen only between a stage's waits. Hold it by Shared: while it runs, it keeps itself alive.
class QueltAsyncHandler : public Async::AbstractAsyncHandler {
public:
    struct SubRoutineOutput {
        float outSubProgress = 0;  ///< The running stage's own progress, 0..1, which it keeps up to date.
    };

    using SubRoutine = Engine::Delegate<Engine::Routine(Engine::Shared<Input>, Engine::Shared<Output>,
                                                        Engine::Shared<SubRoutineOutput>)>;
    using SubRoutines = std::vector<SubRoutine>;

protected:
    /// The stages, in order. Giving nothing, as opposed to an empty list, is an error.
    virtual std::optional<SubRoutines> GetSubRoutines() = 0;

    /// Throws without an input or without stages.
    void OnStart() override;

private:
    static Engine::Routine Run(Engine::Shared<QueltAsyncHandler> job, SubRoutines stages);

    void Report(float subProgress);
    bool EndIfCancelled();
};

/// A staged job whose stages come with its input.
class QueltCommonAsyncHandler : public QueltAsyncHandler {
public:
    struct Input : AbstractAsyncHandler::Input {
        std::optional<SubRoutines> subRoutinesLink;
    };

    struct Output : AbstractAsyncHandler::Output {};

protected:
    std::optional<SubRoutines> GetSubRoutines() override;
    Engine::Shared<AbstractAsyncHandler::Output> OnCreateOutput() override { return Engine::MakeShared<Output>(); }
};

}  // namespace Ext::Quelt3D
