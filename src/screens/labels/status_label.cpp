/*
 * Adds a heading and an animated status part to an icon label. Showing the part and playing its
 * clip are independent: neither setter touches the other's object. Without a part or clip, the
 * getters report hidden, not playing and time 0.
 */
#include "screens/labels/status_label.h"

#include "toolkit/engine/clip_helpers.h"
#include "views/base/elements.h"

namespace Program::View::Common {

void StatusLabel::SetHead(std::string_view value) {
    Elements::SetText(headText, value);
}

bool StatusLabel::StatusVisible() const {
    return statusBase && statusBase->IsVisibled();
}

void StatusLabel::SetStatusVisible(bool visible) {
    if (statusBase) statusBase->SetVisible(visible);
}

bool StatusLabel::PlayStatusAnim() const {
    return statusAnim && statusAnim->IsPlaying();
}

void StatusLabel::SetPlayStatusAnim(bool play) {
    // Without this check, a repeated request to play would throw a running clip back to its
    // beginning.
    if (play == PlayStatusAnim()) return;

    if (play) {
        Ext::Quelt3D::QueltExtension::ForcePlay(statusAnim);
    } else {
        Ext::Quelt3D::QueltExtension::ForceStop(statusAnim);
    }
}

float StatusLabel::StatusAnimNormalizedTime() const {
    return statusAnim ? statusAnim->DefaultState()->NormalizedTime() : 0;
}

// Moves the clip's default state without starting or stopping it; without a clip the value is
// dropped.
void StatusLabel::SetStatusAnimNormalizedTime(float fraction) {
    if (statusAnim) statusAnim->DefaultState()->SetNormalizedTime(fraction);
}

void StatusLabel::RewindStatusAnim() {
    if (statusAnim) statusAnim->Rewind();
}

}  // namespace Program::View::Common
