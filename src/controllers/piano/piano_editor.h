#pragma once

#include "content/piano/piano_item.h"
#include "controllers/piano/piano_shelf.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

class PianoInventorySession;

/// The inventory's edit view and its backdrop. Both stay open all along, and are visible while they show a piano.
class PianoEditor : public Engine::Tracked {
public:
    using EditPopup = View::Pop::Content::PianoEditPopup;
    using BackPopup = View::Pop::Content::PianoEditBackPopup;

    explicit PianoEditor(PianoInventorySession& inventory) : inventory_(inventory) {}

    void Adopt(const Engine::Ref<BackPopup>& popup);
    void Adopt(const Engine::Ref<EditPopup>& popup);
    /// Ends its waits and releases both popups.
    void End();

    /// Shows the piano once its pictures have loaded.
    void Open(const Engine::Shared<PianoShelf::Record>& record);
    void Refresh();
    bool IsVisible() const { return isVisible_; }

    const Engine::Ref<EditPopup>& GetPopup() const { return popEdit_; }
    const Engine::Ref<BackPopup>& GetBackPopup() const { return popEditBack_; }

private:
    using PianoItem = Model::Service::Content::PianoItem;

    int64_t Code() const { return record_->piano->Code(); }
    void Show();
    void Close();
    void SetVisible(bool visible);
    void UnloadPictures();

    void Try();

    void Equip();
    void AwaitEquippedPictures();
    void StopWaiting();
    void FinishEquip();

    void Upgrade();
    void OfferGold();
    void PlayUpgrade();
    void OnLevelUp();
    void OnUpgraded();

    PianoInventorySession& inventory_;
    Engine::Ref<EditPopup> popEdit_;
    Engine::Ref<BackPopup> popEditBack_;
    Engine::Shared<EditPopup::Params> popEditParams_ = Engine::MakeShared<EditPopup::Params>();
    Engine::Shared<PianoShelf::Record> record_;  ///< While it is set, its icon is held, and with `holdsSkin_` its skin.
    bool holdsSkin_ = false;
    bool isVisible_ = false;
    Engine::Action endBusy_;                   ///< Of the one thing that it may be waiting for.
    Engine::Shared<View::Wait::Handle> wait_;  ///< Of an upgrade's animation, or of an equipped piano's pictures.
};

}  // namespace Program::Presents::Helper
