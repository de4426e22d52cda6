#pragma once

#include "screens/piano/piano_edit_popup.h"
#include "screens/piano/piano_inventory_popup.h"

namespace Program::Presents::Helper {

/// The words of the inventory's popups, in the player's language.
namespace PianoTexts {

void Fill(View::Pop::Content::PianoInventoryPopup::Params& p);
void Fill(View::Pop::Content::PianoEditPopup::Params& p);
std::string Condition(bool isHidden);

}  // namespace PianoTexts

}  // namespace Program::Presents::Helper
