#pragma once

#include <vector>

#include "net/cdn/www_file.h"
#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A piano's picture in the look of its tier.
class PianoObject : public ManagedUIComponent {
public:
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;
    using OnDone = Ext::Quelt3D::Cdn::WWWFile::OnResultCallback;

    /// Also the index of the looks.
    enum class State { Tier1, Tier2, Tier3 };

    // Set by the scene.
    std::vector<Ref<IndexableComponent>> indexableStates;
    Ref<Engine::Image> pianoIcon;
    Ext::Quelt3D::UI::UICache effectAnim;  ///< Optional.
    bool isFreeAnimation = false;          ///< The effect runs by itself, instead of being sampled.

    State GetState() const;
    void SetState(State state);

    Shared<Engine::Sprite> PianoIcon() const;
    /// Supersedes a download. Without a sprite the object is not shown.
    void SetPianoIcon(Shared<Engine::Sprite> sprite);
    /// The object is not shown until the download has ended.
    void SetPianoIconAsync(const Shared<Path>& path, OnDone onDone = {});
    void CancelPianoIconAsync();

    /// From 0 to 1.
    float EffectProgress();
    void SetEffectProgress(float progress);
    /// While set, it is asked for the effect's progress in every frame.
    const Delegate<float()>& OnEffectProgressHandler() const { return onEffectProgressHandler_; }
    void SetOnEffectProgressHandler(Delegate<float()> handler) { onEffectProgressHandler_ = std::move(handler); }

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    OnDone pianoIconAsyncOnDone_;
    Delegate<float()> onEffectProgressHandler_;
};

}  // namespace Program::View::Common
