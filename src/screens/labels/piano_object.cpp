/*
 * Shows a piano's icon from a ready sprite or from a download, and its tier through indexed looks.
 * A download hides the object and stores the caller's callback; its result shows the object and
 * then runs the callback. A ready sprite, a cancel or destruction drops the stored callback
 * without running it.
 */
#include "screens/labels/piano_object.h"

#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Common {

namespace Cdn = Ext::Quelt3D::Cdn;

PianoObject::State PianoObject::GetState() const {
    // The index can be -1 when there are no looks, which then reads as Tier1.
    return static_cast<State>(std::max(0, IndexableComponent::GetIndexIterate(indexableStates)));
}

void PianoObject::SetState(State state) {
    IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

Shared<Engine::Sprite> PianoObject::PianoIcon() const {
    return pianoIcon->GetSprite();
}

void PianoObject::SetPianoIcon(Shared<Engine::Sprite> sprite) {
    CancelPianoIconAsync();

    // Taken before the move, after which the parameter can't be relied on.
    const bool hasSprite = sprite != nullptr;
    pianoIcon->SetSprite(std::move(sprite));
    pianoIcon->SetEnabled(hasSprite);
    SetShow(hasSprite);
}

void PianoObject::SetPianoIconAsync(const Shared<Path>& path, OnDone onDone) {
    SetShow(false);
    pianoIconAsyncOnDone_ = std::move(onDone);

    const auto arrived = [this](const Shared<Cdn::WWWFile::Handle>& handle) {
        SetShow(true);
        // The member is emptied before the callback runs, so a callback that starts another
        // download can store a new one without losing it here.
        std::exchange(pianoIconAsyncOnDone_, {})(handle);
    };
    Cdn::UI::WWWManagedUI::SetCdnSprite(pianoIcon, path, {}, {this, arrived});
}

void PianoObject::CancelPianoIconAsync() {
    if (pianoIcon) Cdn::WWWManaged::Cancel(pianoIcon.Get());
    pianoIconAsyncOnDone_ = {};
}

void PianoObject::WhenDestroyed() {
    CancelPianoIconAsync();
    ManagedUIComponent::WhenDestroyed();
}

}  // namespace Program::View::Common
