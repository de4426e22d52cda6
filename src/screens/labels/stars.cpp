/*
 * Each star turns one State into its picture, effects and colour, and the row decides which state
 * each star gets from a count and a lock.
 */
#include "screens/labels/stars.h"

#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "views/base/elements.h"

namespace Program::View::Common {

void Star::SetState(State state) {
    state_ = state;

    const bool filled = state == State::Filled;
    // Locked and Empty share picture 0; only the colour tells them apart.
    if (image) image->SetIndex(filled ? 1 : 0);
    if (fx) fx.SetVisible(filled);
    if (extra) extra.SetVisible(filled);
    if (color) color->SetIndex(static_cast<int>(state));
}

Ref<Star> Stars::Item(int index) const {
    return Elements::At(stars, index);
}

void Stars::SetCollected(uint32_t count) {
    collected_ = count;
    // With three stars and a count of 2, indices 0 and 1 are filled and index 2 gets the unearned
    // state; a count above the row's size fills them all.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetState(i < count ? Star::State::Filled : UnearnedState());
}

void Stars::SetIsLocked(bool locked) {
    // Stored before the loop, because UnearnedState() reads it.
    isLocked_ = locked;
    for (const Ref<Star>& star : stars) {
        if (star->GetState() != Star::State::Filled) star->SetState(UnearnedState());
    }
}

}  // namespace Program::View::Common
