#include "controllers/piano/piano_editor.h"

#include "account/pictures/cdn_loader.h"
#include "account/profile/account.h"
#include "audio/players/sound_fx.h"
#include "controllers/account/account_resource_controller.h"
#include "controllers/busy.h"
#include "controllers/deep_links/uri_handler.h"
#include "controllers/piano/piano_inventory_session.h"
#include "controllers/piano/piano_texts.h"
#include "controllers/shop/shop_controller.h"
#include "core/app/app_sound.h"
#include "core/errors/except_handler.h"
#include "core/observer/observer.h"
#include "core/present/present.h"
#include "platform/runtime/enum_names.h"

namespace Program::Presents::Helper {

using Engine::Action;
using Engine::Ref;
using Model::Service::Content::Account;
using Model::Service::Content::CdnLoader;
using Model::Service::Implement::ExceptHandler;
using Model::Service::Implement::UriHandler;
using View::Wait;
using View::Content::PianoInventory::PianoEditView;
using View::Content::PianoInventory::PianoSkinView;
using View::Pop::Popup;

namespace {

constexpr const char* PICTURES_READY = "piano.selected.resource";

/// After this an equip ends without the new pictures.
constexpr float PICTURES_WAIT_SECONDS = 10;
constexpr float UPGRADE_WAIT_SECONDS = 9'999'999;

void PlaySound(const char* name) {
    Vrin::Wrapper::SoundFx::Play(Model::Service::Implement::AppSound::BUILT_IN_SOUNDS, name);
}

/// It stays active, and out of sight, until it has been built.
void OpenUnseen(Popup& popup, const Engine::Shared<Popup::Params>& params) {
    params->managed = false;
    params->recycle = false;
    popup.Open(params, {}, [](const Ref<Popup>& built) { built->SetVisible(false); });
    popup.SetShow(false);
}

void Dress(PianoSkinView& view, const CdnLoader::Group& skin) {
    view.SetBackground(skin->DataAt(0));
    view.SetTrack(skin->DataAt(1));
}

}  // namespace

void PianoEditor::Adopt(const Ref<BackPopup>& popup) {
    const auto params = Engine::MakeShared<Popup::Params>();
    params->blind = true;
    popEditBack_ = popup;
    OpenUnseen(*popup, params);
}

void PianoEditor::Adopt(const Ref<EditPopup>& popup) {
    PianoTexts::Fill(*popEditParams_);
    popEditParams_->foremost = true;
    popEditParams_->onBackOverrideExternal = {this, [this](Popup&) { Close(); }};
    popEditParams_->onClickOverrideExternal = {this, [this](Popup&, const Ref<Engine::Node>&) {
                                                   Close();
                                                   return false;
                                               }};

    const auto bind = [&](PianoEditView::Event event, void (PianoEditor::*handler)()) {
        popup->View()->BindEvent(event, {this, [this, handler](int, const Engine::Value&) { (this->*handler)(); }});
    };
    bind(PianoEditView::Event::Upgrade, &PianoEditor::Upgrade);
    bind(PianoEditView::Event::Equip, &PianoEditor::Equip);
    bind(PianoEditView::Event::Try, &PianoEditor::Try);

    popEdit_ = popup;
    OpenUnseen(*popup, popEditParams_);
}

void PianoEditor::End() {
    StopWaiting();
    if (popEdit_) popEdit_->Release();
    if (popEditBack_) popEditBack_->Release();
    UnloadPictures();
}

// Showing a piano.

void PianoEditor::Open(const Engine::Shared<PianoShelf::Record>& record) {
    if (!record || record_) return;

    record_ = record;
    endBusy_ = BeginBusy();
    CdnLoader::LoadPianoIcon(Code(), {this, [this] {
                                          holdsSkin_ = true;
                                          CdnLoader::LoadPianoSkin(Code(), {this, &PianoEditor::Show});
                                      }});
}

void PianoEditor::Show() {
    endBusy_();
    popEditParams_->viewData = record_;
    popEditParams_->conditionText = PianoTexts::Condition(record_->isHidden);

    PianoEditView& view = *popEdit_->View();
    view.SetCanEquip(record_->piano != inventory_.Shelf().Selected());
    view.Info()->Piano()->SetPianoIcon(CdnLoader::GetPianoIcon(Code())->DataAt(0));
    Dress(view, CdnLoader::GetPianoSkin(Code()));
    Dress(*popEditBack_->View(), CdnLoader::GetPianoSkin(Code()));

    record_->isNew = false;
    PianoItem::RemoveNewPianos(Account::GetUserObjectId(), {Code()});

    // The inventory was opened after the backdrop, and would lie over it.
    popEditBack_->GetNode().MoveToLast();
    SetVisible(true);
    inventory_.GetPopup()->Refresh();
    Refresh();
    PianoInventoryController::GetListeners().openEditViewListener(record_->piano);
}

void PianoEditor::Refresh() {
    // A refresh would stop the upgrade's animation short of the end that its wait needs.
    if (!isVisible_ || wait_) return;

    popEdit_->Refresh();
    popEditBack_->Refresh();
}

void PianoEditor::Close() {
    if (!isVisible_) return;
    PianoInventoryController::GetListeners().closeEditViewListener(record_->piano);

    PianoEditView& view = *popEdit_->View();
    view.ClearSkin();
    popEditBack_->View()->ClearSkin();
    view.SetVisiblePianoCrossFx(false);
    view.SetVisibleEmblemCrossFx(false);
    view.Info()->Piano()->SetPianoIcon(nullptr);
    view.Setup(nullptr);

    SetVisible(false);
    UnloadPictures();
}

void PianoEditor::SetVisible(bool visible) {
    isVisible_ = visible;
    for (Popup* popup : std::initializer_list<Popup*>{popEditBack_.Get(), popEdit_.Get()}) {
        popup->SetShow(true);
        popup->SetVisible(visible);
    }
    popEdit_->SetManaged(visible);
}

void PianoEditor::UnloadPictures() {
    if (!record_) return;

    CdnLoader::UnloadPianoIcon(Code());
    if (std::exchange(holdsSkin_, false)) CdnLoader::UnloadPianoSkin(Code());
    record_ = nullptr;
}

// Following its link, which may itself close the inventory.

void PianoEditor::Try() {
    Core::Present::Hide();

    const std::string link = record_->piano->Link();
    UriHandler::Execute(link, [editor = Ref(this), endBusy = BeginBusy()](const UriHandler::Result& result) {
        endBusy();
        Core::Present::Show();
        if (!editor) return;
        if (result.status == "shop") return editor->Close();
        PianoInventoryController::Close();
    });
}

// Equipping it.

void PianoEditor::Equip() {
    using Result = PianoItem::EquipResult;
    if (!record_) return;

    const auto answered = [this](Result result) {
        endBusy_();
        if (result == Result::Ok || result == Result::Same) return AwaitEquippedPictures();
        ExceptHandler::NetworkExcept(Engine::EnumName(result), {this, &PianoEditor::Equip});
    };
    endBusy_ = BeginBusy();
    PianoItem::Equip(Code(), {this, answered});
}

void PianoEditor::AwaitEquippedPictures() {
    if (AccountResourceController::IsPrepareSelectedPianoResources()) return FinishEquip();

    endBusy_ = BeginBusy();
    Core::Observer::Add(PICTURES_READY, Action(this, &PianoEditor::FinishEquip));
    wait_ = Wait::Active(PICTURES_WAIT_SECONDS, /*locked=*/false, {this, [this](Wait::Handle&) { FinishEquip(); }});
}

void PianoEditor::StopWaiting() {
    endBusy_();
    Core::Observer::Remove(PICTURES_READY, Action(this, &PianoEditor::FinishEquip));
    if (wait_) Wait::Stop(std::exchange(wait_, nullptr), /*isCompleted=*/false, /*immediate=*/true);
}

void PianoEditor::FinishEquip() {
    StopWaiting();
    inventory_.SelectEquipped();

    const PianoShelf::Piano piano = inventory_.Shelf().Selected();
    popEdit_->View()->SetCanEquip(false);
    inventory_.GetPopup()->Refresh();
    inventory_.Focus(piano, /*animate=*/true, /*isEquip=*/true);
    popEdit_->OnBack();
    PianoInventoryController::GetListeners().equipListener(piano);
}

// Upgrading it.

void PianoEditor::Upgrade() {
    using Result = PianoItem::UpgradeResult;
    if (!record_) return;

    PlaySound("piano_skin_upgrade_click.a");
    popEdit_->SetBtnXVisible(false);
    popEdit_->View()->SetButtonsVisible(false);

    const auto answered = [this](Result result) {
        endBusy_();
        if (!record_) return;
        if (result == Result::Ok) return PlayUpgrade();
        if (result == Result::NotEnoughMoney) return OfferGold();
        ExceptHandler::NetworkExcept(Engine::EnumName(result), {this, &PianoEditor::Upgrade});
    };
    endBusy_ = BeginBusy();
    PianoItem::Upgrade(Code(), {this, answered});
}

void PianoEditor::OfferGold() {
    const auto show = [this](bool shown) {
        inventory_.GetPopup()->SetShow(shown);
        popEditBack_->SetShow(shown);
        popEdit_->SetShow(shown);
    };
    const auto resume = [this, show] {
        Refresh();
        show(true);
    };

    show(false);
    ShopController::ShowNotEnoughMoneyPopupGeneric(
        ShopController::GetGenericErrorString(ShopController::PurchaseResult::NotEnoughMoney),
        ShopController::PaymentType::GameMoney, {this, resume});
}

void PianoEditor::PlayUpgrade() {
    wait_ = Wait::Active(UPGRADE_WAIT_SECONDS, /*locked=*/true);
    PlaySound("piano_skin_upgrade_ing.a");
    popEdit_->View()->PlayUpgrade({this, &PianoEditor::OnLevelUp}, {this, &PianoEditor::OnUpgraded});
    PianoInventoryController::GetListeners().upgradeListener(record_->piano);
}

void PianoEditor::OnLevelUp() {
    PianoShelf::RefreshLevel(*record_);

    PianoEditView& view = *popEdit_->View();
    view.SetGradeExtra(record_->grade);
    view.SetOptionsGrade(record_->grade);
    view.Emblem()->SetLevel(record_->level);
}

void PianoEditor::OnUpgraded() {
    Wait::Stop(std::exchange(wait_, nullptr), /*isCompleted=*/true, /*immediate=*/true);
    PianoShelf::Refresh(*record_);
    inventory_.GetPopup()->Refresh();
    Refresh();
}

}  // namespace Program::Presents::Helper
