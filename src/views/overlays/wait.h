#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/scene_singleton.h"
#include "views/base/vocabulary.h"

namespace Program::View {

/// Timed waits, in real time, that may lock the screen against input. Without the overlay nothing happens.
class Wait : public Ext::Quelt3D::UI::ManagedUIComponent, public SceneSingleton<Wait> {
public:
    static constexpr int32_t SCREEN_LOCK = 7774;

    /// The length, in seconds, of a wait that only Stop ends.
    static constexpr float UNTIL_STOPPED = 1e8f;

    class Handle;
    using OnProgressCallback = Delegate<void(Handle&)>;

    class Handle {
    public:
        /// Starts now.
        Handle(float timeLength, bool locked, bool useProgress, OnProgressCallback callback);

        float TimeStart() const { return timeStart_; }
        float TimeLength() const { return timeLength_; }
        bool Locked() const { return locked_; }
        bool UseProgress() const { return useProgress_; }
        const OnProgressCallback& Callback() const { return callback_; }
        float Progress() const { return progress_; }
        void SetProgress(float progress) { progress_ = progress; }

        /// Sets the progress to 1 and calls back.
        void Complete();

    private:
        float timeStart_;
        float timeLength_;
        bool locked_;
        bool useProgress_;
        OnProgressCallback callback_;
        float progress_ = 0;
    };

    // Set by the scene.
    Ref<Engine::Text> lockObject;  ///< Blocks input; enabled exactly while the screen is locked.

    /// Calls back once, after `timeLength` seconds. Null without the overlay.
    static Shared<Handle> Active(float timeLength, bool locked, OnProgressCallback callback = {});
    /// Also calls back in every frame until then.
    static Shared<Handle> ActiveWithProgress(float timeLength, bool locked, OnProgressCallback callback);

    /// Ends a wait early, calling back only when `isCompleted`. With `immediate` an overlay that has nothing left goes
    /// now instead of at its next update. False when the handle is not waiting.
    static bool Stop(Shared<Handle> handle, bool isCompleted, bool immediate);
    static void StopAll(bool isComplete, bool immediate);

    static bool IsActive();
    static void SetIsActive(bool active);

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    static Shared<Handle> Start(float timeLength, bool locked, bool useProgress, OnProgressCallback callback);

    void Advance(const Shared<Handle>& handle);
    bool Remove(const Shared<Handle>& handle);
    void TakeLock();
    void ClearLock();

    std::vector<Shared<Handle>> list_;
    std::vector<Shared<Handle>> walked_;  ///< This frame's copy of the list, which callbacks may change.
    int lockCount_ = 0;
};

}  // namespace Program::View
