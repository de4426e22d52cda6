#pragma once

#include <span>
#include <string_view>

#include "platform/engine/animation/clip_state.h"
#include "platform/engine/scene/component.h"

namespace Engine {

/// Plays one of its named clips at a time, on scaled frame time, between EachFrame and LateEachFrame.
///
/// A disabled player is frozen but still playing. One whose node stops being active stops.
class ClipPlayer : public Component {
public:
    /// Adds an empty clip to be filled. The first one becomes the default.
    Clip& Add(std::string name);

    /// Whether the default clip starts, and shows its first frame, whenever the player is enabled. Off at first.
    bool PlaysAutomatically() const { return playsAutomatically_; }
    void SetPlaysAutomatically(bool plays) { playsAutomatically_ = plays; }

    /// May be null.
    const Shared<Clip>& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(Shared<Clip> clip) { defaultClip_ = std::move(clip); }

    /// One for each clip, in the order they were added.
    std::span<const Shared<ClipState>> States() const { return states_; }
    /// Each is null when there is no such clip.
    Shared<ClipState> State(std::string_view name) const;
    Shared<ClipState> DefaultState() const;
    Shared<Clip> GetClip(std::string_view name) const;

    /// Plays from the clip's own time, or afresh when it had played out, and stops any other. A clip that is already
    /// playing goes on. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// Plays from the start and shows the first frame at once.
    bool Restart(std::string_view name);
    /// Stops and rewinds every clip, leaving the pose as it is.
    void Stop();
    /// Sets every clip's time to 0.
    void Rewind();
    /// Shows the playing clip's pose at once; when none plays, the default clip's.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Stop(); }

private:
    static void AdvanceAll();

    Shared<ClipState> Playing() const;

    std::vector<Shared<ClipState>> states_;
    Shared<Clip> defaultClip_;
    bool playsAutomatically_ = false;
    bool listed_ = false;
};

}  // namespace Engine
