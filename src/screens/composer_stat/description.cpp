/*
 * Lays out a message and plays its entrance, passing over a missing row.
 */
#include "screens/composer_stat/description.h"

#include "toolkit/engine/clip_helpers.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Content::ComposerStat {

void Description::UpdateLayout(int count) {
    Common::FitToContent(contentSizeFitters);
    if (!rectBox) return;

    // With a count of 1, part 0 stays and part 1 is hidden.
    for (int part = 0; part < rectBox->ElementsCount(); ++part) rectBox->SetElemState(part, part < count);
    rectBox->UpdateAlignment();
}

void Description::PlayAnim(bool animate) {
    SetVisible(true);
    Ext::Quelt3D::QueltExtension::ForcePlay(anim);
    // The clip is started in both cases, and here taken straight to its end.
    if (!animate) Common::EndClip(anim);
}

}  // namespace Program::View::Content::ComposerStat
