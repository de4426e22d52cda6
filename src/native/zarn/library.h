#pragma once

#include <memory>
#include <type_traits>

#include "native/zarn/diagnostics.h"
#include "native/zarn/task.h"

namespace zarn {

/// The open task of that id, or null.
std::shared_ptr<Task> FindTask(int id);

/// Records `error` and gives what a function with this result reports it by: the code, or a null pointer.
template <class Result>
Result Refuse(int error) {
    Fail(error);
    if constexpr (std::is_pointer_v<Result>)
        return nullptr;
    else
        return error;
}

/// Gives `use(task)`, or refuses an unknown id.
template <class Use, class Result = std::invoke_result_t<Use, Task&>>
Result WithTask(int id, Use use) {
    const auto task = FindTask(id);
    if (!task) return Refuse<Result>(zarn_stati(STATI_OPENED) ? ERROR_TASK_BAD_ID : ERROR_SYSTEM_NOT_OPENED);
    return use(*task);
}

/// As WithTask, for a command whose negative result is an error to record.
int Command(int id, auto command) {
    const int result = WithTask(id, [&](Task& task) -> int { return command(task); });
    return result < 0 ? Fail(result) : result;
}

auto ReadSetup(int id, auto read) {
    return WithTask(id, [&](Task& task) { return task.Access(read); });
}

int ChangeSetup(int id, auto change) {
    return Command(id, [&](Task& task) { return task.Change(change); });
}

}  // namespace zarn
