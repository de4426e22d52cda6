/*
 * Sets the composer and title of the music label, and fits the layout to them.
 */
#include "screens/labels/bgm_info_label.h"

namespace Program::View::Common {

void BgmInfoLabel::SetBgmText(std::string_view name, std::string_view musicTitle) {
    SetName(std::string(name) + " -");
    SetTitle(musicTitle);
    // Comes after both texts, so that the fit works on the new ones.
    UpdateAlignment();
}

void BgmInfoLabel::SetBgmTextEmpty() {
    SetName({});
    SetTitle({});
}

void BgmInfoLabel::UpdateAlignment() {
    SetLayoutFitters();
    Realign(rectBox);
}

}  // namespace Program::View::Common
