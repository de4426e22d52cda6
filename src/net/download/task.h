#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "net/download/factory.h"
#include "net/download/task_options.h"
#include "platform/runtime/routine.h"

namespace ZARN::Multiplexer {

/// One native task, which downloads a factory's targets as a run. A worker thread drives the transfers; the run's
/// routine polls them every frame and calls the targets back. A callback may stop, close or destroy the task.
class Task : public TaskOptions, public Engine::Tracked {
public:
    Task();
    /// Ends the native task. Unlike Close it calls nobody back.
    ~Task() override;

    /// -1 while closed.
    int Id() const { return id_; }
    /// 0..1, never decreasing within a run.
    float TotalProgress() const { return totalProgress_; }

    bool Open();
    void Close();
    /// Ends the run and cancels its remaining targets.
    void Stop();
    /// Cancels every target that has not been called back. During a run, use Stop.
    void CloseList();

    bool IsOpened() const;
    bool IsIdle() const;
    bool IsRun() const;
    bool IsDone() const;

    /// Starts a run and gives the routine to step once a frame; it calls `onDone` unless the task is closed or starts
    /// another run first. Any failure throws a StateError, after cancelling the targets that were already added.
    Engine::Routine Download(const Factory& factory, Engine::Action onDone);

    /// Completes the target at that index, if it is still waiting.
    void OnResult(int targetIndex);

    // The native callbacks, on the worker thread. `extra` is the run's SharedData.
    static int OnHeader(int taskId, int targetIndex, const char* content, int length, void* extra);
    static void OnMessage(int taskId, int targetIndex, int message, void* extra);

private:
    struct SharedData;

    static Engine::Routine Run(Engine::Ref<Task> self, int gen, Engine::Action onDone);
    static bool IsCurrent(const Engine::Ref<Task>& self, int gen);
    static int PopFinished(const Engine::Ref<Task>& self, int gen);

    void AddTarget(const Engine::Shared<Target>& target);
    void Execute();
    void StartWorker();
    void JoinWorker();
    void UpdateProgress();
    void ReleaseNativeTask();

    int id_ = -1;
    int gen_ = 0;  ///< Rises with every Close and Download; a run ends itself when it has changed.
    float totalProgress_ = 0;
    std::vector<Engine::Shared<Target>> list_;  ///< By native index; a slot is emptied when its target is called back.
    std::unique_ptr<SharedData> shared_;
    std::thread worker_;
};

}  // namespace ZARN::Multiplexer
