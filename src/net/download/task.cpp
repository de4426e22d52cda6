/*
 * Drives one native download task, with the work split between a worker thread and a routine
 * stepped once a frame. Download resets the native task, adds the targets and executes it; Run
 * then starts the worker, whose native callbacks store each target's Result, while the routine
 * pops finished indices and calls the targets back. The worker uses its own snapshot of the
 * targets, so list_ can be emptied meanwhile. Since callbacks may close or destroy the task,
 * IsCurrent is asked again after them.
 */
#include "net/download/task.h"

#include "net/download/native_call.h"
#include "net/download/zarn.h"
#include "platform/engine/web/web_activity.h"
#include "platform/runtime/log.h"

using Engine::Ref;
using Engine::Shared;

namespace ZARN::Multiplexer {
namespace {

constexpr int targetCapacity = 512;
constexpr int framesForStragglers = 3;

Result::Bytes CopyBody(int taskId, int targetIndex) {
    if (zarn::target_stati(taskId, targetIndex, zarn::TARGET_STATI_USE_MEMORY) != 1) return nullptr;

    const zarn_mems* stream = zarn::target_get_inmemory(taskId, targetIndex);
    const auto* contents = static_cast<const std::uint8_t*>(zarn::mems_get_contents(stream));
    const int size = zarn::mems_get_size(stream);
    if (!contents || size == 0) return nullptr;
    return Engine::MakeShared<std::vector<std::uint8_t>>(contents, contents + size);
}

}  // namespace

/// All that the worker reads: a snapshot that the main thread leaves alone until the worker is joined.
struct Task::SharedData {
    // Shared ownership keeps a target alive for the worker even after its slot in list_ has been
    // emptied.
    std::vector<Shared<Target>> targets;
    HeaderCheck onCheckHeader;
};

Task::Task() = default;

// The worker has to be joined before worker_ is destroyed, since destroying a joinable std::thread
// ends the program.
Task::~Task() {
    ReleaseNativeTask();
    for (const auto& target : list_)
        if (target) target->Dispose();
}

bool Task::Open() {
    Close();
    id_ = std::max<int>(zarn::task_open(targetCapacity), zarn::INVALID);
    if (id_ < 0) return false;

    MarkModified();
    // If tracking cannot be switched on, the native task is closed again, so a failed Open leaves
    // the id at -1.
    if (zarn::is_ok(zarn::task_set_opti(id_, zarn::OPTI_TRACKING, 1))) return true;
    Close();
    return false;
}

void Task::Close() {
    ReleaseNativeTask();
    CloseList();
}

void Task::ReleaseNativeTask() {
    // The worker sits in a blocking update, so the native task is closed before the join; joining
    // first would wait for the downloads.
    if (IsOpened()) zarn::task_close(id_);
    // Also when the library was closed first, and took the native task with it.
    JoinWorker();
    id_ = -1;
    totalProgress_ = 0;
    ++gen_;
}

// Leaves id_ and gen_ alone, unlike Close, so the current routine still counts as current and can
// go on to onDone.
void Task::Stop() {
    if (IsOpened()) zarn::task_stop(id_);
    JoinWorker();
    CloseList();
}

void Task::CloseList() {
    // The list is moved out first: a callback that comes back here finds it empty, and one that
    // destroys the task does not take the list away from this loop.
    for (const auto& target : std::exchange(list_, {})) {
        if (!target) continue;
        Engine::Log::Guard([&] { target->Cancel(); });
        target->Dispose();
    }
}

bool Task::IsOpened() const {
    return zarn::task_stati(id_, zarn::TASK_STATI_OPENED) == 1;
}

bool Task::IsIdle() const {
    return IsOpened() && zarn::task_stati(id_, zarn::TASK_STATI_IDLE) == 1;
}

bool Task::IsRun() const {
    return IsOpened() && zarn::task_stati(id_, zarn::TASK_STATI_RUNNING) == 1;
}

bool Task::IsDone() const {
    return IsOpened() && zarn::task_stati(id_, zarn::TASK_STATI_DONE) == 1;
}

// An ordinary function, not a coroutine: set-up happens and throws during the call, and only Run
// is left to step.
Engine::Routine Task::Download(const Factory& factory, Engine::Action onDone) {
    zarn::error_clear();
    if (!IsOpened()) throw Engine::StateError("MUX:NOT OPENED");
    if (!IsIdle()) throw Engine::StateError("MUX:NOT READIED");

    JoinWorker();
    // A set-up that failed leaves targets in the native task too, so it is reset whether or not it has run.
    Require(zarn::task_reset(id_, 1), "task_reset", id_, true);
    // Raised before CloseList, whose callbacks may close the task or start another run; the check
    // after it notices either.
    const int gen = ++gen_;
    const Ref<Task> self = this;
    CloseList();
    if (!IsCurrent(self, gen)) throw Engine::StateError("MUX:NOT OPENED");
    totalProgress_ = 0;

    try {
        for (const auto& [uri, target] : factory.Pairs()) AddTarget(target);
        ApplyTo(id_);
        Execute();
    } catch (...) {
        CloseList();
        throw;
    }
    return Run(self, gen, std::move(onDone));
}

void Task::AddTarget(const Shared<Target>& target) {
    const int position = static_cast<int>(list_.size());
    const NativeText uri(target->Uri(), "URI", position);
    const int index = Require(zarn::target_add(id_, uri.Data(), uri.Size()), "target_add", id_, uri, uri.Size());

    if (target->UseFile()) {
        const NativeText file(target->Filename(), "FILENAME", position);
        Require(zarn::target_set_file(id_, index, file.Data(), file.Size()), "target_set_file", id_, index, file,
                file.Size());
    }
    if (target->UseInMemory())
        Require(zarn::target_set_inmemory(id_, index, 1, nullptr), "target_set_inmemory", id_, index, 0);

    // Comes last, so a target whose set-up threw is not in the list and is not called back. The
    // position in list_ must equal the native index, because OnResult looks targets up by it.
    target->Initiate(this, index);
    list_.push_back(target);
}

void Task::Execute() {
    // Made before the callbacks are set, as they receive its address, and kept until the worker is
    // joined.
    shared_ = std::make_unique<SharedData>(SharedData{list_, OnCheckHeader()});

    Require(zarn::task_setcb_head(id_, OnCheckHeader() ? OnHeader : nullptr, shared_.get()), "task_setcb_head", id_,
            "Multiplexer.Task.OnHeader", 0);
    Require(zarn::task_setcb_msg(id_, OnMessage, shared_.get()), "task_setcb_msg", id_, "Multiplexer.Task.OnMessage",
            0);
    Require(zarn::task_exec(id_), "task_exec", id_);
}

void Task::StartWorker() {
    // The worker captures the id by value and never touches the Task. The activity object lives as
    // long as the thread's function.
    worker_ = std::thread(
        [id = id_, activity = std::make_unique<Engine::WebActivity>()] { zarn::task_update(id, zarn::UPDATE_BLOCK); });
}

void Task::JoinWorker() {
    if (worker_.joinable()) worker_.join();
    shared_.reset();
}

bool Task::IsCurrent(const Ref<Task>& self, int gen) {
    return self && self->gen_ == gen && self->IsOpened();
}

// Static and holding a Ref, so that it can outlive the task and find out at its next check.
Engine::Routine Task::Run(Ref<Task> self, int gen, Engine::Action onDone) {
    int remaining = IsCurrent(self, gen) ? static_cast<int>(self->list_.size()) : 0;
    if (remaining > 0) self->StartWorker();

    while (IsCurrent(self, gen) && !self->IsDone()) {
        self->UpdateProgress();
        remaining -= PopFinished(self, gen);
        co_yield Engine::NextFrame{};
    }
    // Targets may still be unpopped when the task reports done, so they get three more frames;
    // Stop cancels what is left after that.
    for (int frame = 0; frame < framesForStragglers && remaining > 0 && IsCurrent(self, gen); ++frame) {
        remaining -= PopFinished(self, gen);
        co_yield Engine::NextFrame{};
    }

    // A later run, or the task's next opening, is not this routine's to stop.
    if (!self || self->gen_ != gen) co_return;
    // UpdateProgress stops at 0.99, so the full value is set here, before Stop calls the remaining
    // targets back.
    if (self->IsOpened()) self->totalProgress_ = 1;
    self->Stop();
    // Stop's callbacks may have closed the task or begun another run, and then onDone is not
    // called.
    if (!IsCurrent(self, gen)) co_return;

    zarn::error_clear();
    onDone();
}

void Task::UpdateProgress() {
    const auto maximum = static_cast<float>(zarn::stati(zarn::STATI_MAX_PROGRESS));
    const float scale = maximum >= 1 ? 1 / maximum : 0;
    const auto value = static_cast<float>(zarn::task_stati(id_, zarn::TASK_STATI_PROGRESS_VALUE));
    // With a maximum of 1000 and a value of 500 this gives 0.495. A lower reading than before is
    // ignored.
    totalProgress_ = std::max(totalProgress_, scale * value * 0.99f);
}

// Pops until the library answers with an error. Each popped index counts, even if OnResult finds
// nothing to complete.
int Task::PopFinished(const Ref<Task>& self, int gen) {
    int count = 0;
    for (; IsCurrent(self, gen); ++count) {
        const auto index = zarn::task_stati(self->id_, zarn::TASK_STATI_POP_DONE);
        if (zarn::is_error(index)) break;
        self->OnResult(static_cast<int>(index));
    }
    return count;
}

void Task::OnResult(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= std::ssize(list_)) return;
    // Emptying the slot before the callback keeps a later CloseList from cancelling a completed
    // target. The local reference keeps it alive, and nothing after the callback touches the task.
    const Shared<Target> target = std::exchange(list_[targetIndex], nullptr);
    if (!target || target->IsUnavailable()) return;

    Engine::Log::Guard([&] { target->Complete(); });
    target->Dispose();
}

void Task::OnMessage(int taskId, int targetIndex, int message, void* extra) {
    if (message != zarn::MSG_CLOSED) return;

    const auto read = [=](int statistic) {
        return static_cast<int>(zarn::target_stati(taskId, targetIndex, statistic));
    };
    const int code = read(zarn::TARGET_STATI_RESULT);
    Result result(code, read(zarn::TARGET_STATI_RESULT_INTERNAL), read(zarn::TARGET_STATI_HTTP_STATUS),
                  code == zarn::RESULT_SUCCEED ? CopyBody(taskId, targetIndex) : nullptr);
    // Goes through the snapshot, because the main thread may be emptying slots of list_ at this
    // moment.
    static_cast<SharedData*>(extra)->targets[targetIndex]->SetResult(std::move(result));
}

int Task::OnHeader(int, int targetIndex, const char* content, int length, void* extra) {
    const auto& shared = *static_cast<const SharedData*>(extra);
    const auto text = GetManagedString(content, length);
    // Returning 1 accepts: without a check, or without any header text, the download goes on.
    if (!text || !shared.onCheckHeader) return 1;

    // No exception may cross the library; a check that throws refuses.
    bool accepted = false;
    Engine::Log::Guard([&] { accepted = shared.onCheckHeader(*shared.targets[targetIndex], *text); });
    return accepted;
}

}  // namespace ZARN::Multiplexer
