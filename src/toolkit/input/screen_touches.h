#pragma once

#include <optional>
#include <string>

#include "foundation/containers/cached_list.h"
#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

/// Tracks raw and simulated fingers in the design coordinates of the safe area, whose origin is its lower left
/// corner. Nothing is read until the owner calls UpdateTouches, once a frame; a poll allocates nothing.
class ScreenTouches : public Responsive {
public:
    enum class State {
        Start,  ///< First seen in this poll.
        Moved,
        Held,
        End,   ///< Not seen in this poll; released in the next.
        None,  ///< The handle is free.
    };

    class Handle;
    using HandlePool = Collection::AntiGC::CachedPool<Engine::Shared<Handle>>;
    using HandleNode = HandlePool::Node;

    /// One finger. Handles are recycled, and the fields of a derived handle keep what its last finger left.
    class Handle {
    public:
        virtual ~Handle() = default;

        bool use = false;  ///< Fed during the current poll.
        int id = -1;
        Engine::Vec2 inputPosition{};   ///< Screen pixels.
        Engine::Vec2 screenPosition{};  ///< Design units.
        State state = State::None;
        HandleNode* nodeHandle = nullptr;  ///< Null while it is free.

        bool IsStarted() const { return state == State::Start; }
        bool IsMoved() const { return state == State::Moved; }
        bool IsHelded() const { return state == State::Held; }
        bool IsEnded() const { return state == State::End; }

        virtual std::string ToString() const;
    };

    struct VirtualPress {
        int id = 0;
        Engine::Vec2 screenPosision{};
    };

    // Set by the scene.
    bool useBezel = true;  ///< Keeps the design's proportions by leaving bars at two sides.

    void OnResize() override;
    /// Recomputes the mapping between pixels and design units.
    virtual void UpdateResolution();

    // These take the touch area, in pixels, and its design size from the screen's safe area.
    void SetCustomSize();
    void SetCustomOffset();
    void ResetManualResolution();

    Engine::Vec2 GetCustomSize() const { return customSize_; }
    Engine::Vec2 GetCustomOffset() const { return customOffset_; }
    Engine::Vec2 ManualResolution() const { return manualResolution_; }
    float ManualAspectRadio() const { return manualAspectRadio_; }
    float CurrentAspectRadio() const { return currentAspectRadio_; }
    bool UseBezel() const { return useBezel; }

    // A pixel p lies at the design position (p - ToAreaOffset) * ToArea; ToScreen is the inverse factor.
    Engine::Vec2 ToScreen() const { return toScreen_; }
    Engine::Vec2 ToArea() const { return toArea_; }
    Engine::Vec2 ToAreaOffset() const { return toAreaOffset_; }

    void UpdateTouches();
    /// A finger at a design position, for the next poll only.
    void PressSimulate(int id, Engine::Vec2 screenPosision) { virtualPresses_.AddLast({id, screenPosision}); }

    // The live handles, in the order in which they were first seen.
    int Count() const { return touches_ ? touches_->Count() : 0; }
    HandleNode* First() const { return touches_ ? touches_->First() : nullptr; }
    HandleNode* Last() const { return touches_ ? touches_->Last() : nullptr; }
    /// Null for a finger that has ended.
    HandleNode* Find(int id) const;

    /// Releases every handle at once. Queued presses stay.
    void Clear();

    // The steps of a poll.
    void BeginTouches();
    void OnTouch(int id, Engine::Vec2 inputPosition, Engine::Vec2 screenPosition);
    void EndTouches();

protected:
    void OnAwake() override;
    void WhenStarted() override;

    virtual void OnStart() {}
    /// A derived tracker gives its own kind of handle.
    virtual Engine::Shared<Handle> OnAllocateTouchHandle(HandlePool& pool);
    /// The handle still has its id.
    virtual void OnRemoveTouch(Handle& /*touchHandle*/) {}
    virtual void OnUpdateTouch(Handle& /*touchHandle*/) {}

private:
    static constexpr int CAPACITY = 32;

    void Release(Handle& handle);

    Engine::Vec2 customSize_{}, customOffset_{};
    Engine::Vec2 manualResolution_{1024, 640};
    float manualAspectRadio_ = 1;
    float currentAspectRadio_ = 1;
    Engine::Vec2 toScreen_{}, toArea_{}, toAreaOffset_{};
    std::optional<HandlePool> touches_;  ///< Made when the component is created.
    Collection::AntiGC::CachedList<VirtualPress> virtualPresses_{CAPACITY};
};

}  // namespace Ext::Quelt3D::UI
