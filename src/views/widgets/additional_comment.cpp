/*
 * Passes texts, clip and layout calls on to the parts of one comment line, and copes with parts
 * that the scene left out. Setting a text does not lay the line out, so a caller sets both texts
 * and then calls UpdateAlignment.
 */
#include "views/widgets/additional_comment.h"

#include "toolkit/engine/clip_helpers.h"
#include "toolkit/layout/aligned_box.h"
#include "views/base/elements.h"

namespace Program::View::Content::Reward {

std::string AdditionalComment::Head() const {
    return Elements::TextOf(head);
}

void AdditionalComment::SetHead(std::string_view value) {
    Elements::SetText(head, value);
}

std::string AdditionalComment::Text() const {
    return Elements::TextOf(text);
}

void AdditionalComment::SetText(std::string_view value) {
    Elements::SetText(text, value);
}

void AdditionalComment::Play() {
    Ext::Quelt3D::QueltExtension::ForcePlay(anim);
}

void AdditionalComment::Skip() {
    if (!anim || !anim->DefaultClip()) return;

    // Normalized time runs from 0 to 1, so 1 is the end whatever the clip's length.
    anim->DefaultState()->SetNormalizedTime(1);
    Common::FinishClip(anim);
}

float AdditionalComment::AnimPlaytime() const {
    return anim && anim->DefaultClip() ? anim->DefaultClip()->Length() : 0;
}

void AdditionalComment::UpdateAlignment() {
    // The fitters go first, so the box is aligned after the texts' sizes are settled.
    Common::FitToContent(contentSizeFitters);
    if (rectBox) rectBox->UpdateAlignment();
}

}  // namespace Program::View::Content::Reward
