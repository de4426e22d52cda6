#pragma once

#include <span>
#include <vector>

#include "views/base/base_view.h"

namespace Program::View {

/// The root view of a present's scene. Its Show channel switches the alpha of the whole screen.
class PresentView : public BaseView {
public:
    /// Raised, without an argument, at every write of the Show channel.
    enum class BaseEvent { Hide = 10000, Show = 10001 };

    struct ShowPolicy {
        static const SharedStatus::FunctorPtr& Functor();
        static void Set(SharedStatus& status, bool value);
        static bool Get(SharedStatus& status);
    };

    // Set by the scene.
    Ref<Engine::Canvas> baseCanvas;
    std::vector<Ref<Engine::Canvas>> canvases;  ///< The screen's further canvases.
    Ref<Engine::GroupAlpha> group;

    Ref<Engine::Canvas> BaseCanvas() const { return baseCanvas; }
    std::span<const Ref<Engine::Canvas>> Canvases() const { return canvases; }
    Ref<Engine::GroupAlpha> Group() const { return group; }
    bool IsStarted() const { return isStarted_; }
    bool IsDiscarded() const { return isDiscarded_; }

    /// A screen at alpha 0 also lets touches pass. Writes are ignored once the view is discarded.
    float GroupAlpha() const;
    void SetGroupAlpha(float alpha);

    /// Hides the screen for good.
    void Discard();

    void ShowCanvases() { EnableCanvases(true); }
    void HideCanvases() { EnableCanvases(false); }

    /// Has the main camera draw the base canvas.
    void UpdateCamera();

protected:
    void WhenCreated() override;
    void WhenStarted() final;

    virtual void OnStart() {}

private:
    void ApplyAlpha(float alpha);
    void EnableCanvases(bool enabled);

    bool isDiscarded_ = false;
    bool isStarted_ = false;
};

}  // namespace Program::View
