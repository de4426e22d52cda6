#pragma once

#include "net/cdn/www_file.h"
#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// The medal of a league tier. It changes to the player's own whenever that is published.
class LeagueTierObject : public ManagedUIComponent {
public:
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;

    /// The observer key that carries the path of the player's own medal.
    static constexpr const char* MEDAL_KEY = "account.tiergrade";

    // Set by the scene.
    bool isFreeAnimation = false;        ///< The effect runs by itself, and not by SetEffectProgress.
    Ref<Engine::Image> medalImage;       ///< Takes the size of a downloaded picture.
    Ref<Engine::ClipPlayer> effectAnim;  ///< Optional.

    /// Null changes nothing.
    void SetLeagueMedalImage(const Shared<Path>& path);
    void SetLeagueMedalImage(const Shared<Engine::Sprite>& sprite);

    /// From 0 to 1.
    float EffectProgress() const;
    void SetEffectProgress(float progress);

    /// Asked for the effect's progress in every frame.
    const Delegate<float()>& OnEffectProgressHandler() const { return onEffectProgressHandler_; }
    void SetOnEffectProgressHandler(Delegate<float()> handler) { onEffectProgressHandler_ = std::move(handler); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

private:
    void OnMedalPublished(Shared<Path> path) { SetLeagueMedalImage(path); }

    Delegate<float()> onEffectProgressHandler_;
};

}  // namespace Program::View::Common
