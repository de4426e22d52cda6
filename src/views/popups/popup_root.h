#pragma once

#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Program::View::Pop {

/// The parent of every popup. Its Show channel switches its canvas.
class PopupRoot : public BaseView, public SceneSingleton<PopupRoot> {
public:
    struct ShowPolicy {
        static const SharedStatus::FunctorPtr& Functor();
        static void Set(SharedStatus& status, bool value);
        static bool Get(SharedStatus& status);
    };

    // Set by the scene.
    Ref<Engine::Canvas> canvas;          ///< On the root's own node.
    Ref<Engine::Canvas> foremostCanvas;  ///< Drawn above it.

    Ref<Engine::RectTransform> ForemostCanvasTrans() const;

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Pop
