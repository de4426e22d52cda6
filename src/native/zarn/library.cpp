/*
 * Opens and closes the library and keeps its tasks by id, all in one state behind one mutex. A
 * capacity above 0 marks the library as open. Callers hold a task by FindTask's shared pointer, so
 * it survives its removal from the map while they use it, and the mutex is free while a task works
 * or is waited for.
 */
#include "native/zarn/library.h"

#include <curl/curl.h>

using namespace zarn;

namespace {

using Tasks = std::map<int, std::shared_ptr<Task>>;

struct Library {
    std::mutex mutex;
    int capacity = 0;  ///< 0 while closed.
    int generation = 0;
    int nextId = 0;
    Tasks tasks;
};

Library& State() {
    static Library library;
    return library;
}

}  // namespace

std::shared_ptr<Task> zarn::FindTask(int id) {
    const std::lock_guard lock(State().mutex);
    const auto entry = State().tasks.find(id);
    return entry != State().tasks.end() ? entry->second : nullptr;
}

int zarn_open(int taskCapacity, std::int64_t command, std::int64_t sharedBackendModule) {
    if (taskCapacity < 1) return Fail(ERROR_SYSTEM_INVALID_VALUE);
    if (command != 0 || sharedBackendModule != 0) return Fail(ERROR_SYSTEM_NOT_SUPPORTED);

    // Runs once per process and keeps its result, so after a failure later calls fail the same
    // way.
    static const CURLcode backend = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (backend != CURLE_OK) return Fail(ERROR_SYSTEM_BACKEND_LOAD_FAILED, backend);

    const std::lock_guard lock(State().mutex);
    if (State().capacity > 0) return Fail(ERROR_SYSTEM_ALREADY_OPENED);
    State().capacity = taskCapacity;
    ++State().generation;
    return OK;
}

int zarn_close() {
    {
        const std::lock_guard lock(State().mutex);
        // Capacity falls to 0 first, so that no task can open while the others are being closed.
        // The lock ends before zarn_task_close_all, which takes the same mutex.
        if (std::exchange(State().capacity, 0) == 0) return Fail(ERROR_SYSTEM_NOT_OPENED);
    }
    return zarn_task_close_all();
}

std::int64_t zarn_stati(int command) {
    const std::lock_guard lock(State().mutex);
    switch (command) {
        case STATI_OPENED: return State().capacity > 0;
        case STATI_GENERATION: return State().generation;
        case STATI_TASK_CAPACITY: return State().capacity;
        case STATI_TASK_COUNT: return std::ssize(State().tasks);
        case STATI_MAX_PROGRESS: return maxProgress;
        default: return Fail(ERROR_SYSTEM_UNKNOWN_COMMAND);
    }
}

int zarn_task_open(int targetCapacity) {
    if (targetCapacity < 1) return Fail(ERROR_SYSTEM_INVALID_VALUE);

    Library& library = State();
    const std::lock_guard lock(library.mutex);
    if (library.capacity == 0) return Fail(ERROR_SYSTEM_NOT_OPENED);
    if (std::ssize(library.tasks) >= library.capacity) return Fail(ERROR_TASK_FULL);

    // Ids go on counting after zarn_close, so an old id cannot reach a newer task.
    const int id = library.nextId++;
    library.tasks[id] = std::make_shared<Task>(id, targetCapacity);
    return id;
}

int zarn_task_close(int id) {
    return Command(id, [id](Task& task) {
        // The task stays known until it is idle, since its last callbacks still ask about it.
        task.Stop();
        task.WaitUntilIdle();
        // Locked only after the wait, because callbacks on the updating thread need this mutex in
        // FindTask.
        const std::lock_guard lock(State().mutex);
        State().tasks.erase(id);
        return OK;
    });
}

int zarn_task_close_all() {
    std::unique_lock lock(State().mutex);
    // A copy, since zarn_task_close takes the mutex itself and erases from the map.
    const Tasks tasks = State().tasks;
    lock.unlock();

    for (const auto& [id, task] : tasks) zarn_task_close(id);
    return OK;
}
