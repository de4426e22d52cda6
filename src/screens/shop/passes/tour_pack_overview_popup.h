/*
 * Carries one set of params into a title, a pack label, a list of pieces and two purchase buttons,
 * and turns clicks into events. SetPopup hands each part of the params to the setter of one
 * element, so a part can also be changed alone. What the setters write lasts until the next
 * refresh, which applies the params again.
 */
#pragma once

#include "screens/labels/purchase_button.h"
#include "screens/lobby/select_tour/select_tour_label.h"
#include "screens/lobby/select_tour/tour_pack_music_info.h"
#include "views/base/elements.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

namespace SelectTourPageUnit = View::Content::Lobby::SelectTourPageUnit;

/// A locked tour pack with its pieces, and the two ways to unlock it.
class TourPackOverviewPopup : public Popup {
public:
    using SelectTourLabel = SelectTourPageUnit::SelectTourLabel;
    using MusicInfos = Shared<SelectTourPageUnit::TourPackMusicInfoViewDatas>;

    // Raised without an argument, so a listener has to know for itself which pack the popup is
    // showing.
    enum class Event { TourPack, VIP, ViewDetail };

    struct Params : Popup::Params {
        std::string title;
        SelectTourLabel::Data tourLabelData;
        // Null by default, and passed on to the list as null when the popup is cleared.
        MusicInfos tourPackInfoViewDatas;
        Common::PurchaseButton::Data tourPackPurchaseButtonData;
        std::string subscribeButtonText;
        SelectTourPageUnit::TourPackType tourPackType{};  ///< Not shown.
    };

    // Set by the scene.
    Ref<Engine::Text> title;
    // This and the three elements below are used without a null check, so the scene has to set
    // them all.
    Ref<SelectTourLabel> tourPackLabel;
    Ref<SelectTourPageUnit::TourPackMusicInfoListView> tourPackInfoListView;
    Ref<Common::PurchaseButton> tourPackPurchaseButton;
    Ref<Common::CommonButton> subscribButton;

    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view value) { Elements::SetText(title, value); }

    /// Null clears it.
    void SetPopup(const Shared<Params>& params);
    void SetSelectTourLabel(const SelectTourLabel::Data& data) { tourPackLabel->SetLabel(data); }
    void SetPurchaseButtons(const Common::PurchaseButton::Data& data) { tourPackPurchaseButton->SetButton(data); }
    void SetSubscribeButton(std::string_view text);
    // Taken by value, so the caller keeps its own handle and this copy can be moved on into the
    // list's controller.
    void SetTourPackInfoListView(MusicInfos datas);

    void OnClickPurchaseTourPack() { DoEvent(Event::TourPack); }
    void OnClickPurchaseVIP() { DoEvent(Event::VIP); }
    void OnClickViewDetail() { DoEvent(Event::ViewDetail); }

protected:
    void WhenCreated() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
