/*
 * Shows pianos as recycled cards in a scrolling list. The list's controller takes a card and gives
 * it the click handler, texts and effect clock common to all cards; Show then fills in the piano
 * at its index. A click travels from the button through the card's handler to the list, which
 * raises it with the card's index.
 */
#include "screens/piano/piano_list_view.h"

#include "net/cdn/www_managed_ui.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/engine/clip_helpers.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::PianoInventory {

using CardType = Common::CardObject::CardType;

namespace {

// Sits on the scroll view's node to hear its drags, and needs began to be set before the first
// one.
class DragWatcher : public Engine::Component, public Engine::DragListener {
public:
    Action began;

    void WhenDragBegins(const Engine::PointerEvent&) override { began(); }
};

// An unknown grade gives None here, not the plainest card.
CardType CardTypeOf(int grade) {
    switch (grade) {
        case 0: return CardType::NormalPiano;
        case 1: return CardType::RarePiano;
        case 2: return CardType::EpicPiano;
        default: return CardType::None;
    }
}

}  // namespace

void PianoCellView::SetState(State state) {
    Common::IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

Shared<Engine::Sprite> PianoCellView::LockedPianoIcon() const {
    return lockedPianoIcon->GetSprite();
}

void PianoCellView::SetLockedPianoIcon(Shared<Engine::Sprite> sprite) {
    lockedPianoIcon->SetSprite(std::move(sprite));
}

void PianoCellView::SetLockedPianoIconAsync(const PianoViewData::Path& path, Common::PianoObject::OnDone callback) {
    Ext::Quelt3D::Cdn::UI::WWWManagedUI::SetCdnSprite(lockedPianoIcon, path, {}, std::move(callback));
}

// Goes through the list to the data bound to its controller, so the card must belong to a list
// that already has its pianos.
int PianoCellView::GetSelectedIndex() const {
    return ToListView<PianoListView>()
        ->ToController<PianoListView::Controller>()
        ->ViewDatasReference()
        ->SelectedIndex();
}

void PianoCellView::OnAwake() {
    // The handler is looked up at the click, so TakeCell may set or replace it after the card has
    // awoken.
    button->clicked.Add({this, [this] { onClick(*this); }});
}

std::unique_ptr<Common::BaseCellView::Controller> PianoCellView::OnCreateController() {
    return Common::ShowRecordsWith<PianoViewDatas>(*this, [this](const auto& piano, int index) { Show(piano, index); });
}

void PianoCellView::Show(const Shared<PianoViewData>& piano, int index) {
    // A missing piano looks locked, and the rest of the card is left alone.
    SetState(piano && piano->available ? State::Opened : State::Locked);
    if (!piano) return;

    // A recycled card must not go on showing its last piano while the next one downloads.
    const Ref<Common::PianoObject> picture = pianoCard->PianoInfo()->Piano();
    picture->SetPianoIcon(nullptr);
    SetLockedPianoIcon(nullptr);
    // One download serves both pictures: once it is done, the icon is copied to the locked look.
    picture->SetPianoIconAsync(piano->iconPath,
                               {this, [this, picture](const auto&) { SetLockedPianoIcon(picture->PianoIcon()); }});

    if (piano->achievement) achievementGauge->SetAchievement(*piano->achievement);
    // A locked card skips this, so its name, level and badge may still be those of an earlier
    // piano behind the locked look.
    if (piano->available) ShowOwned(*piano, index);
}

void PianoCellView::ShowOwned(const PianoViewData& piano, int index) {
    // Compared at each showing, so a change of the equipped piano appears once the cards are
    // refreshed.
    equipped->SetVisible(index == GetSelectedIndex());
    SetNoticeBadge(piano.isNew);
    pianoCard->SetCardType(CardTypeOf(piano.grade));
    pianoCard->PianoInfo()->SetPianoName(piano.name);
    pianoCard->PianoInfo()->Emblem()->SetLevel(piano.level);
    thumbler->SetThumbs(piano);
}

void PianoListView::PlayAnimation() {
    Ext::Quelt3D::QueltExtension::ForcePlay(anim);
}

void PianoListView::OnClick(PianoCellView& cell) {
    DoEvent(Event::Click, cell.dataIndex);
}

void PianoListView::WhenCreated() {
    BaseListView::WhenCreated();
    // The listener is read when a drag begins, which lets the owner set it after this.
    ScrollRect()->GetNode().Add<DragWatcher>().began = {this, [this] { onBeginDragListener(); }};
}

std::unique_ptr<Common::BaseListView::Controller> PianoListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

Ref<Common::BaseCellView> PianoListView::Controller::TakeCell(Engine::ListScroller& scroller, int dataIndex) {
    const auto cell = TemplateController::TakeCell(scroller, dataIndex).As<PianoCellView>();
    PianoListView& list = *ToListView<PianoListView>();
    // Repeated each time a card is taken, so a changed text or clock reaches a card only when it
    // is next taken.
    cell->onClick = {&list, &PianoListView::OnClick};
    cell->SetEquippedText(list.equippedText);
    cell->SetNoticeBadgeText(list.noticeText);

    const Common::PianoInfo& info = *cell->Card()->PianoInfo();
    info.Piano()->SetOnEffectProgressHandler(list.getPianoAlphaProgress);
    info.Emblem()->SetText(list.emblemLevelText);
    return cell;
}

}  // namespace Program::View::Content::PianoInventory
