#pragma once

#include <span>

#include "content/piano/piano.h"
#include "screens/piano/piano_edit_popup.h"
#include "screens/piano/piano_inventory_popup.h"

namespace Program::Presents::Helper {

/// The inventory of all pianos, with the edit view in which one is equipped or upgraded; and the claim of those that
/// the player has earned.
class PianoInventoryController {
public:
    enum class GroupBy { Regular, Special, MaxNum };
    /// All by their place in the catalogue; the owned ones by level; the others by how near they are.
    enum class SortBy { Basic, Achievement, Hidden, MaxNum };

    using Piano = Engine::Shared<Model::Service::Content::Piano>;

    struct ManagedPianoViewData : View::Content::PianoInventory::PianoViewData {
        Piano piano;
    };

    /// Close drops them all.
    struct Listeners {
        Engine::Delegate<void(GroupBy)> selectGroupListener;
        Engine::Delegate<void(SortBy)> selectSortListener;
        Engine::Delegate<void(const Piano&)> openEditViewListener, closeEditViewListener, upgradeListener,
            equipListener;
    };

    /// Opens the group of `focused`, or of the equipped piano, and shows it once it has loaded. The loading indicator
    /// runs until then.
    static void OpenAndShow(Piano focused, Engine::Action endCallback, Engine::Action shownCallback = {});

    /// Closes an earlier inventory first. A Close during the load drops the callback.
    static void Open(GroupBy groupBy, SortBy sortBy, Engine::Action loadedDoneCallback);
    /// After the load. The equipped piano is the selected one, and also the focused one unless another is given.
    static void Show(const Piano& focused, Engine::Action endCallback);
    static void Close();
    static bool IsOpened();
    static bool IsShown();

    /// Claims the earned pianos one by one, and shows each as a reward. A failure restarts the game instead of calling
    /// back.
    static void QueryUpdateAchievement(Engine::Action doneCallback);

    // Each is none, or the first of its kind, while the inventory is closed.
    static Piano Selected();
    static Engine::Ref<View::Pop::Content::PianoInventoryPopup> GetPopup();
    static Engine::Ref<View::Content::PianoInventory::PianoInventoryView> GetView();
    static Engine::Ref<View::Pop::Content::PianoEditPopup> GetEditPopup();
    static Engine::Ref<View::Pop::Content::PianoEditBackPopup> GetEditBackPopup();
    static GroupBy GetLastGroupBy();
    static SortBy GetLastSortBy();

    /// Marks the equipped piano as the selected one.
    static void SetSelected();
    static Listeners& GetListeners();
    static bool CheckGradeGroup(std::span<const Model::Domain::Type::PianoGradeType> grades,
                                Model::Domain::Type::PianoGradeType grade);
};

}  // namespace Program::Presents::Helper
