#pragma once

#include "views/base/present_view.h"

namespace Program::View::Content {

/// The logo.
class EntryView : public PresentView {
public:
    enum class Event { LogoDone };

    // Set by the scene.
    Ref<Engine::ClipPlayer> animLogo;

    /// LogoDone is raised once, when the clip has stopped for whatever reason.
    void Play();

protected:
    void EachFrame() override;

private:
    bool play_ = false;
};

}  // namespace Program::View::Content
