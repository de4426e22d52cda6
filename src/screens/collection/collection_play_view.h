#pragma once

#include "views/base/present_view.h"

namespace Program::View::Content {

namespace CollectionPlay {
class ComposerPage;
}

/// The root view of the collection's screen.
class CollectionPlayView : public PresentView {
public:
    enum class State { ComposerPage };
    enum class Event { Back };

    // Set by the scene.
    Ref<Engine::Button> back;
    Ref<CollectionPlay::ComposerPage> composerPage;
    Ref<Engine::RectTransform> musicSoftMask;  ///< Where the cards' music lists fade out.

    State GetState() const { return state_; }
    /// Shows the state's page anew.
    void SetState(State state);
    const Ref<CollectionPlay::ComposerPage>& GetComposerPage() const { return composerPage; }

protected:
    void WhenCreated() override;

private:
    State state_ = State::ComposerPage;
};

}  // namespace Program::View::Content
