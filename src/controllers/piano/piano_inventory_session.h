/*
 * Declares the object that owns everything belonging to one opening: the shelf with its records,
 * the editor, the inventory popup and what must be restored afterwards. The controller calls Load,
 * then Show once the load callback has run, and finally End. The remaining methods serve the
 * popup's events and the editor.
 */
#pragma once

#include "controllers/piano/piano_editor.h"
#include "controllers/piano/piano_shelf.h"
#include "controllers/piano/unmanaged_popup_hanlder.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

/// One opening of the inventory. Its late callbacks die with it.
class PianoInventorySession : public Engine::Tracked {
public:
    using InventoryPopup = View::Pop::Content::PianoInventoryPopup;
    using GroupBy = PianoShelf::GroupBy;
    using SortBy = PianoShelf::SortBy;

    void Load(GroupBy groupBy, SortBy sortBy, Engine::Action onLoaded);
    void Show(const PianoShelf::Piano& focused, Engine::Action onClosed);
    // The destructor does not call this, so the owner must do so before dropping the session.
    void End();

    bool IsShown() const { return unmgrPopHandle_.has_value(); }
    const Engine::Ref<InventoryPopup>& GetPopup() const { return pop_; }
    const PianoShelf& Shelf() const { return shelf_; }
    const PianoEditor& Editor() const { return editor_; }

    void SelectEquipped();
    void Focus(const PianoShelf::Piano& piano, bool animate, bool isEquip);

private:
    using Loaded = Engine::Delegate<void(const Engine::Ref<View::Pop::Popup>&)>;

    void LoadPopup(const char* name, bool foremost, Loaded next);
    void Adopt(const Engine::Ref<InventoryPopup>& popup);
    void OnCategory(int index);
    void OnSort(int option);
    void OnBack();

    void Sort(GroupBy groupBy, SortBy sortBy);
    void CountCategories();
    void Refresh();

    PianoShelf shelf_;
    PianoEditor editor_{*this};
    // Null until the first popup has loaded.
    Engine::Ref<InventoryPopup> pop_;
    Engine::Shared<InventoryPopup::Params> popParams_ = Engine::MakeShared<InventoryPopup::Params>();
    // Filled by Show and emptied by End, so it doubles as the flag behind IsShown.
    std::optional<UnmanagedPopupHanlder> unmgrPopHandle_;
    Engine::Shared<Engine::Sprite> oldBackground_;
    // Set only while loading.
    Engine::Shared<View::Wait::Handle> loadWait_;
    Engine::Action onLoaded_;
    Engine::Action restoreTopBar_;  ///< While shown: the pages that it may cover hide the top bar, which it needs.
};

}  // namespace Program::Presents::Helper
