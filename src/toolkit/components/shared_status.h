#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/scene/builder.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"
#include "toolkit/components/shared_status_interface.h"

namespace Ext::Quelt3D {

/// The root of the status and of the components that share it.
class SetupableComponent : public Engine::Component {};

/// What the managed components of one node share: a cache of the node's components, and the three channels Visible,
/// Activate and Show. Callers only switch a channel; its policy, an index into a process-wide table of functors,
/// says what that does.
class SharedStatus final : public SetupableComponent, public ISharedStatus {
public:
    static constexpr int VISIBLE_ACTIVATE = 0;
    static constexpr int VISIBLE_TRANSFORM = 1;

    /// How a channel is switched. Any operation may be missing. One functor serves any number of statuses.
    struct StatusFunctor {
        Engine::Delegate<void(SharedStatus&)> opener;  ///< It becomes a channel's functor.
        Engine::Delegate<void(SharedStatus&, bool)> setter;
        Engine::Delegate<bool(SharedStatus&)> getter;
        Engine::Delegate<void(SharedStatus&)> shutter;  ///< It stops being one.
    };

    using FunctorPtr = Engine::Shared<StatusFunctor>;

    /// Switches the node's own active flag.
    struct ActivatePolicy {
        static const FunctorPtr& Functor();
        static void Set(SharedStatus& status, bool value);
        static bool Get(SharedStatus& status);
    };

    /// Moves the node out of view and back.
    struct TransformPolicy {
        static const FunctorPtr& Functor();
        static void Set(SharedStatus& status, bool value);
        static bool Get(SharedStatus& status);
    };

    /// The transform first. A builder fills it with the node's other components.
    std::vector<Engine::Ref<Engine::Component>> cachedComponents;

    /// The node's status. One that has to be added takes the policies of `overrideStatus`. False for a missing node.
    static Engine::Ref<SharedStatus> GetStatus(const Engine::Ref<Engine::Node>& gameObject,
                                               const Engine::Ref<SharedStatus>& overrideStatus = {});

    /// For scenes: the status of the node being built, as in `view.notice = SharedStatus::Of(dot)`.
    static SharedStatus& Of(Engine::Builder node);

    /// For scenes: chooses the three policies, which open when the status is created.
    SharedStatus& WithPolicies(int visible, int activate, int show);

    /// The table has 16 slots; an index outside it throws.
    static void RegistFunctor(int index, FunctorPtr functor);
    static FunctorPtr GetFunctor(int index);
    static void RegistFunctors();

    void RebuildStatus(const Engine::Ref<SharedStatus>& = {}) override {}
    Engine::Ref<SharedStatus> Status() const override { return const_cast<SharedStatus*>(this); }

    void RemoveAllMissingComponents();
    /// Drops destroyed entries and makes sure that the transform is cached.
    void CheckForTransform();

    /// Shuts every functor down and opens it again, emptying the cache in between when `forceClear`.
    void Rebuild(bool forceClear);

    // An override replaces a channel's functor on this status alone; null clears it. It is neither opened nor shut down
    // by being installed or cleared.

    FunctorPtr VisibleFunctor() const { return Pick(VISIBLE, Source::Effective); }
    void OverrideVisiblePolicyAtRuntime(FunctorPtr functor) { channels_[VISIBLE].overrided = std::move(functor); }
    bool IsOverrideVisiblePolicyAtRuntime() const { return channels_[VISIBLE].overrided != nullptr; }
    void SetVisibleWithoutOverride(bool value) { Write(VISIBLE, value, Source::Policy); }
    bool IsVisibledWithoutOverride() { return Read(VISIBLE, Source::Policy); }

    FunctorPtr ActivateFunctor() const { return Pick(ACTIVATE, Source::Effective); }
    void OverrideActivatePolicyAtRuntime(FunctorPtr functor) { channels_[ACTIVATE].overrided = std::move(functor); }
    bool IsOverrideActivatePolicyAtRuntime() const { return channels_[ACTIVATE].overrided != nullptr; }
    void SetActiveWithoutOverride(bool value) { Write(ACTIVATE, value, Source::Policy); }
    bool IsActivateWithoutOverride() { return Read(ACTIVATE, Source::Policy); }

    FunctorPtr ShowFunctor() const { return Pick(SHOW, Source::Effective); }
    void OverrideShowPolicyAtRuntime(FunctorPtr functor) { channels_[SHOW].overrided = std::move(functor); }
    bool IsOverrideShowPolicyAtRuntime() const { return channels_[SHOW].overrided != nullptr; }
    void SetShowWithoutOverride(bool value) { Write(SHOW, value, Source::Policy); }
    bool IsShownWithoutOverride() { return Read(SHOW, Source::Policy); }

    std::string ToString() const override;

protected:
    void WhenBuilt() override;
    void WhenCreated() override;

private:
    friend class ISharedStatus;

    enum ChannelIndex { VISIBLE, ACTIVATE, SHOW };
    enum class Source { Effective, Policy };

    struct Channel {
        int policy = VISIBLE_ACTIVATE;
        FunctorPtr functor;  ///< The policy's, once resolved.
        FunctorPtr overrided;
    };

    const FunctorPtr& Pick(ChannelIndex channel, Source source) const;
    FunctorPtr Resolve(ChannelIndex channel, Source source);
    void Write(ChannelIndex channel, bool value, Source source);
    bool Read(ChannelIndex channel, Source source);
    void ChangePolicy(ChannelIndex channel, int policy);
    void ChangeFunctor(Channel& channel);

    std::array<Channel, 3> channels_{Channel{VISIBLE_ACTIVATE}, Channel{VISIBLE_ACTIVATE}, Channel{VISIBLE_TRANSFORM}};
    bool isAwaked_ = false;
};

}  // namespace Ext::Quelt3D
