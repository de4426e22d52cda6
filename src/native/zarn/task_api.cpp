#include "native/zarn/library.h"

using namespace zarn;

std::int64_t zarn_task_stati(int id, int command) {
    // Asking whether a task is open is never an error.
    if (command == TASK_STATI_OPENED) return FindTask(id) != nullptr;
    return WithTask(id, [=](Task& task) { return task.Statistic(command); });
}

int zarn_task_set_opti(int id, int command, std::int64_t value) {
    return ChangeSetup(id, [=](Setup& setup) -> int {
        if (!setup.pending.integers.contains(command)) return ERROR_SYSTEM_UNKNOWN_COMMAND;
        if (value < 0) return ERROR_SYSTEM_INVALID_VALUE;
        setup.pending.integers[command] = value;
        return OK;
    });
}

std::int64_t zarn_task_get_opti(int id, int command) {
    return ReadSetup(id, [=](Setup& setup) -> std::int64_t {
        return setup.pending.integers.contains(command) ? setup.pending[command] : Fail(ERROR_SYSTEM_UNKNOWN_COMMAND);
    });
}

int zarn_task_set_opts(int id, int command, const char* value, int valueSize) {
    return ChangeSetup(id, [=](Setup& setup) -> int {
        if (!setup.pending.texts.contains(command)) return ERROR_SYSTEM_UNKNOWN_COMMAND;
        setup.pending.texts[command] = ReadText(value, valueSize);
        return OK;
    });
}

const char* zarn_task_get_opts(int id, int command) {
    return ReadSetup(id, [=](Setup& setup) {
        auto& texts = setup.pending.texts;
        return texts.contains(command) ? texts[command].c_str() : Refuse<const char*>(ERROR_SYSTEM_UNKNOWN_COMMAND);
    });
}

int zarn_task_apply_opt(int id) {
    return ChangeSetup(id, [](Setup& setup) -> int {
        setup.applied = setup.pending;
        return OK;
    });
}

int zarn_task_exec(int id) {
    return Command(id, [](Task& task) { return task.Execute(); });
}

int zarn_task_update(int id, int command) {
    return Command(id, [=](Task& task) { return task.Update(command); });
}

int zarn_task_reset(int id, int removeAll) {
    return Command(id, [=](Task& task) { return task.Reset(removeAll != 0); });
}

int zarn_task_block(int id) {
    return Command(id, [](Task& task) {
        task.WaitUntilIdle();
        return OK;
    });
}

int zarn_task_pause(int id) {
    return Command(id, [](Task& task) {
        task.SetPaused(true);
        return OK;
    });
}

int zarn_task_resume(int id) {
    return Command(id, [](Task& task) {
        task.SetPaused(false);
        return OK;
    });
}

int zarn_task_stop(int id) {
    return Command(id, [](Task& task) {
        task.Stop();
        return OK;
    });
}

namespace {

template <class Function>
int SetCallback(int id, Callback<Function> Setup::* slot, Function function, void* extra) {
    return ChangeSetup(id, [=](Setup& setup) -> int {
        setup.*slot = {function, extra};
        return OK;
    });
}

}  // namespace

int zarn_task_setcb_head(int id, zarn_head_callback callback, void* extra) {
    return SetCallback(id, &Setup::head, callback, extra);
}

zarn_head_callback zarn_task_getcb_head(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.head.function; });
}

void* zarn_task_getcbx_head(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.head.extra; });
}

int zarn_task_setcb_msg(int id, zarn_msg_callback callback, void* extra) {
    return SetCallback(id, &Setup::msg, callback, extra);
}

zarn_msg_callback zarn_task_getcb_msg(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.msg.function; });
}

void* zarn_task_getcbx_msg(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.msg.extra; });
}

int zarn_task_setcb_native_msg(int id, zarn_native_msg_callback callback, void* extra) {
    return SetCallback(id, &Setup::nativeMsg, callback, extra);
}

zarn_native_msg_callback zarn_task_getcb_native_msg(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.nativeMsg.function; });
}

void* zarn_task_getcbx_native_msg(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.nativeMsg.extra; });
}

int zarn_task_setcb_retry(int id, zarn_retry_callback callback, void* extra) {
    return SetCallback(id, &Setup::retry, callback, extra);
}

zarn_retry_callback zarn_task_getcb_retry(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.retry.function; });
}

void* zarn_task_getcbx_retry(int id) {
    return ReadSetup(id, [](Setup& setup) { return setup.retry.extra; });
}
