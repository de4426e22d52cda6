/*
 * Makes one range test and passes its result to each enabled switch, leaving the others untouched.
 */
#include "toolkit/layout/responsive_state.h"

namespace Ext::Quelt3D::UI {

void ResponsiveState::ResetState() {
    const bool on = ContainsAspectRatio(CurrentAspectRatio());
    if (modifyShown) SetShow(on);
    if (modifyActivate) SetActive(on);
    if (modifyVisible) SetVisible(on);
}

}  // namespace Ext::Quelt3D::UI
