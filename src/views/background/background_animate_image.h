#pragma once

#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Ext::Quelt3D::UI {
class SpritesComponent;
}

namespace Program::View {

class BackgroundAnimator;

/// The moving picture behind every menu screen. Without it nothing happens, and getters give -1, null, false or 0.
class BackgroundAnimateImage : public BaseView, public SceneSingleton<BackgroundAnimateImage> {
public:
    enum class Background { Unknown = -1, Basic, League, Easy, Normal, Technical, Master, TourPack, Benefits };

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::SpritesComponent> sprites;  ///< In the order of Background.
    Ref<BackgroundAnimator> animator;

    /// Selects and shows a background. Unknown changes nothing, and a value without a name means Basic.
    static void SetBackground(Background bg);
    /// Unknown while another sprite stands in for the selected one.
    static Background GetBackground();

    static void SetImageIndex(int index);
    static int GetImageIndex();
    /// Shows or hides the background; either way its animation is set playing.
    static void Play(bool value);
    static bool IsPlaying();

    /// Shows another sprite without changing the selection.
    static void SetCurrentSprite(Shared<Engine::Sprite> sprite);
    static Shared<Engine::Sprite> GetCurrentSprite();
    static Shared<Engine::Sprite> GetSprite(int index);

    static void SetAnimate(bool value);
    static bool GetAnimate();
    /// The animation's normalised time.
    static void SetProgress(float value);
    static float GetProgress();

    int Count() const;
    int ImageIndex() const { return index_; }

protected:
    void WhenCreated() override;

private:
    int index_ = -1;
};

}  // namespace Program::View
