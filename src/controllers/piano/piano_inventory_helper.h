#pragma once

#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "screens/piano/piano_view_data.h"

namespace Program::Presents::Helper {

/// Fills the rows of a piano's view data. `owned` is null for a piano that the player lacks; without `piano` nothing
/// changes.
class PianoInventoryHelper {
public:
    using PianoViewData = View::Content::PianoInventory::PianoViewData;
    using Owned = Engine::Shared<Model::Service::Content::PianoItem>;
    using Listed = Engine::Shared<Model::Service::Content::Piano>;

    static void SetPianoOption(PianoViewData& viewData, const Owned& owned, const Listed& piano);
    /// Brings the values of the rows that SetPianoOption made up to date.
    static void UpdatePianoOption(PianoViewData& viewData, const Owned& owned, const Listed& piano);
    static void SetAchievement(PianoViewData& viewData, const Owned& owned, const Listed& piano);
};

}  // namespace Program::Presents::Helper
