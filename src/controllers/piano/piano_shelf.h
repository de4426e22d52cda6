#pragma once

#include "controllers/piano/piano_inventory_controller.h"

namespace Program::Presents::Helper {

/// A record for each piano of the catalogue, and those of them that the inventory lists.
class PianoShelf {
public:
    using GroupBy = PianoInventoryController::GroupBy;
    using SortBy = PianoInventoryController::SortBy;
    using Piano = PianoInventoryController::Piano;
    using Record = PianoInventoryController::ManagedPianoViewData;
    using Listing = View::Content::PianoInventory::PianoViewDatas;

    PianoShelf();

    // Each reads again what the player owns.
    void RefreshAll();
    static void Refresh(Record& record);
    static void RefreshLevel(Record& record);

    void Sort(GroupBy groupBy, SortBy sortBy);
    GroupBy LastGroupBy() const { return lastGroupBy_; }
    SortBy LastSortBy() const { return lastSortBy_; }

    /// Always the same object, for the list to refer to.
    const Engine::Shared<Listing>& ViewDatas() const { return viewDatas_; }
    /// Null outside the list.
    Engine::Shared<Record> Listed(int index) const { return Ext::Quelt3D::EntryAt(sortedPianos_, index); }

    const Piano& Selected() const { return selected_; }
    void Select(Piano piano);

    /// Where the list should rest to show `piano`, or else the selected one; -1 for its start. Unless `isEquip`, a new
    /// piano comes first.
    int FocusIndex(const Piano& piano, bool isEquip) const;

private:
    int IndexOf(const Piano& piano) const;

    std::vector<Engine::Shared<Record>> pianos_, sortedPianos_;
    Engine::Shared<Listing> viewDatas_ = Engine::MakeShared<Listing>();
    GroupBy lastGroupBy_ = GroupBy::Regular;
    SortBy lastSortBy_ = SortBy::Basic;
    Piano selected_;
};

}  // namespace Program::Presents::Helper
