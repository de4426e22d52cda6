/*
 * Runs the detail page shown before a play: it loads the popup once, keeps it hidden, and fills
 * and shows it for each choice. One Params object is shared with the popup; MakeParams sets the
 * fixed texts, and Refresh rewrites the changing parts from choice_, the game's settings and the
 * account before the popup redraws. Clicks go to the controller's listeners or back into Hide.
 * Load must come before Show, and isShown_ keeps the hiding and showing of the screen behind in
 * pairs.
 */
#include "controllers/detail/detail_page.h"

#include "account/pictures/common_resources.h"
#include "account/store/products.h"
#include "content/game/game.h"
#include "content/league/league.h"
#include "content/session/collection_game.h"
#include "content/settings/locale.h"
#include "content/tour/tour_package.h"
#include "controllers/account/account_resource_controller.h"
#include "controllers/busy.h"
#include "controllers/detail/play_detail_page_helper.h"
#include "controllers/piano/piano_inventory_controller.h"
#include "controllers/piano/piano_inventory_helper.h"
#include "controllers/piano/piano_object_helper.h"
#include "controllers/ranking/ranking_controller.h"
#include "core/present/present.h"
#include "flow/convert_helper.h"
#include "flow/ingame/play_helper.h"
#include "platform/runtime/format.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Engine::Value;
using View::Content::PlayDetailPage::GameItemViewData;
using View::Content::PlayDetailPage::PlayDetailPageView;
using View::Pop::Popup;

namespace {

constexpr int64_t COLLECTION_PLAY_TEXT = 2009001;
constexpr int64_t SPEED_VALUE_TEXT = 14001013;
constexpr int64_t SPEED_TEXT = 14002000;
constexpr int64_t FADE_TEXT = 14002001;
constexpr int64_t PIANO_TEXT = 14002002;
constexpr int64_t ITEMS_TEXT = 14002003;
constexpr int64_t FADE_OFF_TEXT = 14002004;
constexpr int64_t FADE_IN_TEXT = 14002005;
constexpr int64_t FADE_OUT_TEXT = 14002006;
constexpr int64_t TOUR_PLAY_TEXT = 14003004;
constexpr int64_t NOT_AVAILABLE_TEXT = 14003005;
constexpr int64_t TOUR_TAB_TEXT = 17000006;
constexpr int64_t SONG_TAB_TEXT = 17000007;
constexpr int64_t RANKING_DETAIL_TEXT = 17001001;
constexpr int64_t LEAGUE_PLAY_TEXT = 20006001;

// Speeds run from 1 to this, and the page's list of them from index 0.
constexpr int FASTEST_SPEED = 3;

GameItemViewData::Item UnavailableItem() {
    return {.isUnavailable = true, .unavailableText = Locale::Get(NOT_AVAILABLE_TEXT, "NOT\nAVAILABLE_")};
}

}  // namespace

void DetailPage::Load(Engine::Action onLoaded) {
    const auto prefab = CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_PlayDetailPagePopup);
    pop_ = Popup::Load(PagePopup::NAME, false, prefab).As<PagePopup>();
    // A popup that cannot be loaded still reports, so the caller is not left waiting; IsLoaded
    // then stays false and Show does nothing.
    if (!pop_) {
        onLoaded();
        return;
    }

    MakeParams();
    BindEvents();
    BindRankingEvents();
    // A league page shows quests in place of rankings, as in Refresh.
    if (situation_ != Situation::League) RankingController::Open();

    // BeginBusy runs here, while the callback is being made, so the game is busy from before Open
    // until the popup has opened. Hide does nothing on a page not yet shown, hence the separate
    // SetVisible.
    const auto loaded = [this, onLoaded, endBusy = BeginBusy()](const Ref<Popup>&) {
        endBusy();
        Hide();
        pop_->SetVisible(false);
        onLoaded();
    };
    pop_->Open(popParam_, {}, {this, loaded});
}

void DetailPage::Release() {
    // The ranking goes first, because Hide closes only the ranking while one is shown and would
    // leave the page up, with the screen behind it still hidden.
    RankingController::Hide(true);
    RankingController::Close(true);
    Hide();
    // pop_ is emptied before the popup is released, so whatever runs meanwhile finds no page.
    if (const Ref<PagePopup> pop = std::exchange(pop_, {})) pop->Release();
}

void DetailPage::MakeParams() {
    popParam_ = MakeShared<PagePopup::Params>();
    PagePopup::Params& p = *popParam_;

    const auto playAs = [&p](PagePopup::Situation situation, int64_t text) {
        p.situation = situation;
        p.btnOkText = Locale::Get(text, "PLAY_");
    };
    switch (situation_) {
        case Situation::Tour: playAs(PagePopup::Situation::Tour, TOUR_PLAY_TEXT); break;
        case Situation::Collection: playAs(PagePopup::Situation::Collection, COLLECTION_PLAY_TEXT); break;
        case Situation::League: playAs(PagePopup::Situation::League, LEAGUE_PLAY_TEXT); break;
    }

    p.rankingDetailText = Locale::Get(RANKING_DETAIL_TEXT, "Click for details_");
    p.tourButtonText = Locale::Get(TOUR_TAB_TEXT, "Tour_");
    p.songButtonText = Locale::Get(SONG_TAB_TEXT, "Song_");
    p.speedTitle = Locale::Get(SPEED_TEXT, "SPEED_");
    p.fadeTitle = Locale::Get(FADE_TEXT, "FADE_");
    p.pianoTitle = Locale::Get(PIANO_TEXT, "PIANO_");
    p.itemTitle = Locale::Get(ITEMS_TEXT, "ITEMS_");
    // Index 0 holds speed 1 and index 2 holds speed 3; the Speed event and Refresh convert between
    // the two.
    for (int speed = 1; speed <= FASTEST_SPEED; ++speed) {
        const std::string value = Tour::ToMissionValueString(Tour::TourMissionType::PlayWithSpeed, speed);
        p.speedTexts.push_back(Engine::Format(Locale::Get(SPEED_VALUE_TEXT, "{0}X_"), value));
    }
    // The order matters: the index of a text is used as the NoteVisibleType value, both when the
    // player picks one and when Refresh marks the current one.
    p.fadeTexts = {Locale::Get(FADE_OFF_TEXT, "OFF_"), Locale::Get(FADE_IN_TEXT, "IN_"),
                   Locale::Get(FADE_OUT_TEXT, "OUT_")};

    p.rankingListViewDatas = MakeShared<View::Content::Ranking::RankingViewDatas>();
    p.gameItemViewData = MakeShared<GameItemViewData>();
    // Show turns this on and Hide turns it off again, so the popup is managed only while the page
    // is up.
    p.managed = false;
    p.recycle = false;
    // Back goes through Hide, so with a full ranking open it closes that first and the page on the
    // next press.
    p.onBackOverrideExternal = {this, [this](Popup&) { Hide(); }};
    p.onClickOverrideExternal = {this, &DetailPage::OnClick};
}

void DetailPage::BindEvents() {
    using Event = PlayDetailPageView::Event;

    PlayDetailPageView& view = *pop_->View();
    view.BindEvent(Event::Speed, [](int, const Value& index) { Game::SetSpeed(index.As<int>() + 1); });
    view.BindEvent(Event::Fade,
                   [](int, const Value& index) { Game::SetNoteVisibleOption(index.As<NoteVisibleType>()); });
    // Handed to the piano inventory, so that a newly chosen piano appears on the page. Refresh
    // checks for itself that the page is still shown.
    const Engine::Action refresh{this, &DetailPage::Refresh};
    view.BindEvent(Event::Piano, [refresh](int, const Value&) { PianoInventoryController::OpenAndShow({}, refresh); });
    view.BindEvent(Event::Item, {this, [this](int, const Value& index) { OnClickItem(index.As<int>()); }});
}

bool DetailPage::OnClick(Popup& popup, const Ref<Engine::Node>& clicked) {
    if (popup.IsBtnOk(clicked)) {
        // The page does not hide itself here; what follows is up to the listener. Any click that
        // is not on the play button hides it.
        Controller::NextClickListener()();
    } else {
        Hide();
    }
    return false;
}

void DetailPage::OnClickItem(int index) {
    const Controller::ItemListener listener = Controller::ItemClickListener();
    // Leaves before the toggle, so without a listener the button does not change. Otherwise the
    // listener receives the state that the toggle returns. Indices other than 0 and 1 are ignored.
    if (!listener) return;

    if (index == 0) listener(index, pop_->View()->ToggleItemButton1());
    if (index == 1) listener(index, pop_->View()->ToggleItemButton2());
}

void DetailPage::Show(Choice choice) {
    if (!pop_) return;

    choice_ = std::move(choice);
    // Only the first Show hides the screen behind. Another one while the page is up just swaps the
    // choice, so the single Present::Show in Hide still balances it.
    if (!std::exchange(isShown_, true)) Core::Present::Hide();
    // Needs isShown_ to be set already, or it would return at once, and comes before SetVisible so
    // that the previous choice is not seen.
    Refresh();
    pop_->SetVisible(true);
    pop_->SetManaged(true);
}

void DetailPage::Hide() {
    if (!pop_ || !isShown_) return;
    // With a ranking open, one call closes only that and the page stays shown; a second call hides
    // the page.
    if (RankingController::IsShown()) {
        RankingController::Hide(false);
        return;
    }

    Core::Present::Show();
    isShown_ = false;
    pop_->SetVisible(false);
    pop_->SetManaged(false);
    // Only the rankings are let go. The piece, the pack and the page stay in choice_ until the
    // next Show replaces them.
    choice_.totalRanking = choice_.musicRanking = nullptr;
}

void DetailPage::Refresh() {
    if (!pop_ || !isShown_) return;

    // Must come first, as FillItems appends: without it each refresh would add another set of
    // buttons. It also clears the items chosen for the play, so they have to be picked again after
    // any refresh.
    SetAllItemClear();
    UpdateYourPianoSkin();
    FillSubject();
    FillItems();
    FillPiano();
    if (situation_ == Situation::League) {
        FillQuests();
    } else {
        FillRanking();
    }

    popParam_->tourPageViewData = choice_.tourPage;
    // The opposite of the Speed event: speed 1 selects index 0.
    popParam_->speed = Game::Speed() - 1;
    popParam_->noteVisibleOption = static_cast<int>(Game::NoteVisibleOption());
    SetTicketLayout(Account::IsSubscribing());
    pop_->Refresh();
}

void DetailPage::SetTicketLayout(bool subscribing) {
    using TicketType = PlayDetailPageView::TicketType;

    if (!pop_) return;

    // A subscription or a purchased pack is enough alone. A subscriber with no pack plays without
    // limit, as does a non-subscriber in a purchased pack; without either, the ticket is
    // MusicPoint.
    const bool isFree = subscribing || (choice_.package && choice_.package->IsPurchased());
    popParam_->ticketType = isFree ? TicketType::UnlimitMusicPoint : TicketType::MusicPoint;
    // Redraws the icon alone, so a change of subscription can be shown without the loss of chosen
    // items that a Refresh brings.
    pop_->RefreshTicketIcon();
}

void DetailPage::SetAllItemClear() {
    popParam_->gameItemViewData->ClearItems();
    pop_->View()->SetAllItemUnchecked();
    PlayHelper::ClearItem();
}

void DetailPage::UpdateYourPianoSkin() {
    PlayDetailPageView& view = *pop_->View();
    view.SetPianoBack(AccountResourceController::GetSelectedPianoBackSkin());
    view.SetPianoTrack(AccountResourceController::GetSelectedPianoBodySkin());
    PianoObjectHelper::SetYourPianoObject(view.pianoObject);
}

void DetailPage::FillSubject() {
    // Emptied first, so that a choice without a pattern does not keep the last piece's title.
    popParam_->subject = {};
    if (const Controller::Pattern& pattern = choice_.pattern) {
        popParam_->subject = {pattern->GetMusic()->ComposerName(), pattern->GetMusic()->Title(),
                              ConvertHelper::ToDifficultData(*pattern)};
    }
}

void DetailPage::FillItems() {
    // Collection and league plays share the same two products; only a tour has items of its own
    // stage.
    if (situation_ != Situation::Tour) {
        OfferItem(CollectionGame::GameItemProduct1());
        OfferItem(CollectionGame::GameItemProduct2());
        return;
    }

    // A tour choice must have a pattern here, and with a pack also a page, whose index picks the
    // stage within the pattern's type.
    const PatternType type = choice_.pattern->Type();
    // On a master pattern this takes the first place, and the stage's own items follow from the
    // second.
    if (type == PatternType::Master) popParam_->gameItemViewData->AppendItems(UnavailableItem());

    const Shared<Tour> stage =
        choice_.package ? choice_.package->GetTourAtIndex(type, choice_.tourPage->index) : nullptr;
    // Without a pack, or when the pack has no such stage, the loop does not run and no product is
    // offered.
    for (int index = 0; stage && index < stage->GetItemCount(); ++index) OfferItem(stage->GetItem(index));
}

/// An item that cannot be had keeps its button, so that the buttons stay in step with the products.
void DetailPage::OfferItem(const Shared<Store::GameItemProduct>& product) {
    GameItemViewData& items = *popParam_->gameItemViewData;
    // Comparing counts catches both ways to end up without a button: no game item for the product,
    // or one for which SetGameItemViewData adds nothing. Either way exactly one unavailable button
    // takes its place.
    const int before = items.GetItemCount();
    if (const auto item = PlayDetailPageHelper::GetGameItem(product)) {
        PlayDetailPageHelper::SetGameItemViewData(items, *item);
    }

    if (items.GetItemCount() == before) items.AppendItems(UnavailableItem());
}

void DetailPage::FillQuests() {
    const Shared<League> league = League::CurrentLeague();
    const Shared<League::User> member = league ? league->GetMyStatusUser() : nullptr;
    // Null when no league is running or the player has no status in it, which also removes the
    // data of an earlier refresh.
    popParam_->dailyQuestInfoData = member ? PlayDetailPageHelper::GetDailyQuestInfoData(*league, *member) : nullptr;
}

void DetailPage::FillPiano() {
    // Made anew each time, so that with no equipped piano the page gets blank data and not the
    // options of the one before.
    popParam_->pianoViewData = MakeShared<PianoInventoryHelper::PianoViewData>();
    if (const Shared<PianoItem> piano = PianoItem::YourPiano()) {
        PianoInventoryHelper::SetPianoOption(*popParam_->pianoViewData, piano, piano->GetPiano());
    }
}

}  // namespace Program::Presents::Helper
