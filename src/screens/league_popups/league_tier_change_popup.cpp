/*
 * Fills the tier change popup from its Params and plays the change once all texts, medals and
 * looks are set. Params must be given, as they have no fallback here.
 */
#include "screens/league_popups/league_tier_change_popup.h"

#include "toolkit/components/indexable_component.h"
#include "toolkit/engine/clip_helpers.h"
#include "toolkit/graphics/soft_mask.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

void LeagueTierChangePopup::OnBuild() {
    NoticePopup::OnBuild();

    const auto p = GetParam<Params>();
    Elements::SetText(leagueTierName, p->leagueTierName);
    nextTierObject->SetLeagueMedalImage(p->nextTierMedalImagePath);
    prevTierObject->SetLeagueMedalImage(p->prevTiermedalImagePath);
    // The enum's value picks the look: Up is 0 and Down is 1.
    Common::IndexableComponent::SetIndexIterate(tierChangeIndexes, static_cast<int>(p->tierChangeDirection));
    Ext::Quelt3D::QueltExtension::ForcePlay(tierChangeAnimation);
    if (softMask) softMask->UpdateMaterials();
}

}  // namespace Program::View::Pop::Content
