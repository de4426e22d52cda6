#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/graphic.h"
#include "toolkit/components/shared_status.h"

namespace Ext::Quelt3D::UI {

/// A handle to an element that a view shows, hides and animates: its status, and the clip player and graphic found
/// once on its node. A plain value that owns nothing. Test it before using a status operation.
class UICache : public ISharedStatusUI {
public:
    /// Both are null in the empty pair.
    struct AnimPair {
        Engine::Shared<Engine::ClipState> state;
        Engine::Shared<Engine::Clip> clip;
    };

    UICache() = default;
    explicit UICache(const Engine::Ref<SharedStatus>& status) { UICache::Assign(status); }
    /// For scenes: `view.effect = node;`, once the node has its components.
    UICache(Engine::Builder node);

    /// Looks the element's components up. A missing status clears the handle.
    virtual void Assign(const Engine::Ref<SharedStatus>& status);
    void Rebuild();
    void Rebuild(bool visible);

    void RebuildStatus(const Engine::Ref<SharedStatus>& = {}) override {}
    Engine::Ref<SharedStatus> Status() const override { return sharedStatus_; }
    explicit operator bool() const { return static_cast<bool>(sharedStatus_); }

    Engine::Ref<Engine::Node> GameObject() const;
    const Engine::Ref<Engine::ClipPlayer>& Animation() const { return animation_; }
    const Engine::Ref<Engine::Graphic>& Graphic() const { return graphic_; }

    /// Destroys the element's node, at the end of the frame or after `delay` seconds.
    static void Destroy(const UICache& cache, float delay = 0);

    // One pair for each clip of the player. Whatever reads them collects them first if need be.

    void OptimizeAnimPair();
    static void OptimizeAnimPairOnetime(UICache& cache);
    bool IsOptimizedAnimPair() const { return isOptimizedAnimPair_; }
    const std::vector<AnimPair>& AnimPairs();

    /// -1 when there is none.
    int FindAnimPair(const Engine::Shared<Engine::Clip>& clip);
    int FindAnimPair(const Engine::Shared<Engine::ClipState>& state);
    AnimPair GetAnimPair(int index);

    /// Also makes that clip the player's default. False, and no change, outside the pairs.
    bool SetCurrentAnimPair(int index);
    const AnimPair& CurrentAnimPair();
    Engine::Shared<Engine::Clip> CurrentAnimClip() { return CurrentAnimPair().clip; }
    Engine::Shared<Engine::ClipState> CurrentAnimState() { return CurrentAnimPair().state; }

    /// Shows the element and plays its clip from the start; without `isRewind` a playing clip runs on. With `play`
    /// false it only hides the element.
    void AnimationPlayAndShow(bool play, bool isRewind = true);
    /// The same, from `time` seconds into the clip.
    void AnimationPlayAndShow(bool play, float time);
    /// Hides a visible element whose clip has ended. True when it did.
    bool AnimationAutoHide();

    /// Holds the current clip still, so that AnimationSample can drive it. Gives the speed to restore.
    float AnimationSampleInit();
    float AnimationSampleInit(int index);
    /// Shows the pose at `progress` (0..1) at once. False unless the clip is playing.
    bool AnimationSample(float progress);
    float GetAnimationSample();
    void AnimationSampleClear(float oldSpeed);

    virtual std::string ToString() const;

private:
    bool IsPlaying() const { return animation_ && animation_->IsPlaying(); }
    void SwitchVisible(bool visible);

    Engine::Ref<SharedStatus> sharedStatus_;
    Engine::Ref<Engine::ClipPlayer> animation_;
    std::vector<AnimPair> animPairs_;
    bool isOptimizedAnimPair_ = false;
    AnimPair currentAnimPair_;
    Engine::Ref<Engine::Graphic> graphic_;
};

}  // namespace Ext::Quelt3D::UI
