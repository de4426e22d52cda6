/*
 * Ties a button's parts together in a CommonButton on the parts' own node, and looks up the sound
 * component on that same node.
 */
#include "scenes/kit/common_button.h"

#include "audio/players/sound_fx_button.h"
#include "views/widgets/common_button.h"

namespace Kit {

Program::View::Common::CommonButton& AsCommon(const ButtonParts& parts) {
    auto& common = parts.node.Ensure<Program::View::Common::CommonButton>();
    common.button = parts.button;
    common.text = parts.label;
    common.sfx = parts.node.GetNode().Get<Vrin::Wrapper::Quelt3D::UI::SoundFxButton>();
    return common;
}

}  // namespace Kit
