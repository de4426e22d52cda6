#include "controllers/deep_links/in_app_links.h"

#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/music/music.h"
#include "content/tour/tour.h"
#include "content/tour/tour_package.h"
#include "controllers/my_info/my_info_controller.h"
#include "controllers/piano/piano_inventory_controller.h"
#include "controllers/postbox/postbox_controller.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/tour_pass/tour_pass_controller.h"
#include "flow/calibration/sync_ingame.h"
#include "flow/collection/collection_play.h"
#include "flow/ingame/ingame.h"
#include "flow/lobby/lobby.h"
#include "flow/result/result.h"
#include "flow/title/entry.h"
#include "flow/title/title.h"
#include "flow/tour/tour_play.h"
#include "net/http/http_client.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utf8.h"
#include "views/overlays/wait.h"
#include "views/popups/popup.h"

namespace Program::Model::Service::Implement::InAppLinks {

using namespace Content;
using namespace Presents::Helper;
using Core::Present;
using Core::PresentType;
using Presents::Lobby;
using Presents::TourPlay;
using View::Pop::Popup;

namespace {

constexpr const char* UNKNOWN_TOUR = "unknown_tour";

/// Empty when the link has no such parameter.
std::string TextOf(const Query& query, const std::string& name) {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

/// What `find` gives for the parameter's number; null when it is missing or no number.
auto LookUp(const Query& query, const std::string& name, auto find) {
    const auto code = Engine::TryParseNumber<int64_t>(TextOf(query, name));
    return code ? find(*code) : nullptr;
}

Engine::Action Success(const Done& done, const char* status) {
    return [done, status] { UriHandler::Report(done, true, status); };
}

/// The dialog in front, if any.
Engine::Ref<Popup> Front() {
    const auto& opened = Popup::Opened();
    const auto front = std::find_if(opened.rbegin(), opened.rend(), [](const Engine::Ref<Popup>& p) { return p; });
    return front == opened.rend() ? nullptr : *front;
}

/// Answers the dialogs from the front, as the back key would; one that the back key keeps is released, which answers
/// it as cancelled.
void CancelDialogs() {
    // An answer may open another dialog. A bound keeps a chain of them from going on for ever.
    for (int left = 32; left > 0; --left) {
        const Engine::Ref<Popup> dialog = Front();
        if (!dialog) return;

        dialog->OnBack();
        if (dialog && dialog->IsOpened() && Front() == dialog) dialog->Release();
    }
}

/// Leaves the present screen, and the dialogs and pages that would otherwise go on covering the next.
template <class Next, class Options>
void GoTo(Options options, Engine::Action onOpened) {
    CancelDialogs();
    PostboxController::Close();
    MyInfoController::Close();
    ShopController::Close();
    PianoInventoryController::Close();
    TourPassController::Close(/*force=*/true);
    Present::OpenNextPresent(PresentType::Of<Next>(), Present::LoadRule::FlushGarbage, options, std::move(onOpened));
}

ShopController::Category ShopCategoryOf(const std::string& name) {
    if (name == "musicpoint") return ShopController::Category::Ticket;
    if (name == "gold") return ShopController::Category::GameMoney;
    return ShopController::Category::InAppCash;
}

std::optional<TourPlay::Category> TourCategoryOf(const std::string& name) {
    if (name == "easy" || name == "light") return TourPlay::Category::Easy;
    if (name == "normal") return TourPlay::Category::Normal;
    if (name == "tech" || name == "technical") return TourPlay::Category::Technical;
    if (name == "master") return TourPlay::Category::Master;
    return std::nullopt;
}

/// The stage that the link names, or else the one that the player has reached.
TourPlay::OpenOptions TourOptionsOf(const Query& query, const TourPackage& pack) {
    const auto category = TourCategoryOf(TextOf(query, "difficult"));
    const auto findStage = [&](int64_t code) { return pack.GetTour(TourPlay::ToPatternType(*category), code); };

    auto stage = category ? LookUp(query, "stage", findStage) : nullptr;
    if (!stage) stage = pack.GetProgressingTour();
    return {
        .packId = pack.Code(),
        .selectedCategory = stage ? TourPlay::ToCategory(stage->GetPatternType()) : category,
        .lastTourCode = stage ? stage->Code() : 0,
    };
}

}  // namespace

bool HasPlayer() {
    const PresentType present = Present::CurrentPresentType();
    return Account::IsOpened() && Account::IsLoggedIn() && !present.Is<Presents::Entry>() &&
           !present.Is<Presents::Title>();
}

bool IsBusy() {
    const PresentType present = Present::CurrentPresentType();
    if (present.Is<Presents::Ingame>() || present.Is<Presents::SyncIngame>() || present.Is<Presents::Result>())
        return true;

    // An error popup holds the requests until the player answers it, and its cancel restarts the game.
    if (Core::Web::HttpClient::IsOpened() && Core::Web::HttpClient::Suspended()) return true;

    const auto wait = View::Wait::Instance();
    return Present::IsChanging() || (wait && wait->lockObject->IsEnabled());
}

bool OpenShop(const Query& query, const Done& done) {
    const auto category = ShopCategoryOf(Engine::Utf8::ToLower(TextOf(query, "category")));
    const Engine::Action report = Success(done, "shop");
    if (!ShopController::OpenOrSelectCategory(category, {}, report)) report();
    return true;
}

bool OpenInventory(const Query& query, const Done& done) {
    PianoInventoryController::OpenAndShow(LookUp(query, "piano", &Piano::GetPiano), {},
                                          Success(done, "piano_inventory"));
    return true;
}

bool OpenTour(const Query& query, const Done& done) {
    const auto pack = LookUp(query, "pack", &Tour::GetPackage);
    if (!pack) return UriHandler::Report(done, false, UNKNOWN_TOUR);

    if (pack->IsPlayable())
        GoTo<TourPlay>(TourOptionsOf(query, *pack), Success(done, "tour_play"));
    else
        GoTo<Lobby>(Lobby::OpenOption{.selectedTourPackId = pack->Code()}, Success(done, "tour_pack_list"));
    return true;
}

std::optional<std::string> RefuseTour(const Query& query) {
    if (!Tour::IsOpened() || LookUp(query, "pack", &Tour::GetPackage)) return std::nullopt;
    return UNKNOWN_TOUR;
}

bool OpenCollection(const Query& query, const Done& done) {
    Presents::CollectionPlay::OpenOptions options;
    if (const auto music = LookUp(query, "music", &Music::GetMusic)) options.lastMusicCode = music->Code();
    if (const auto composer = LookUp(query, "composer", &Composer::Get)) options.selectComposerCode = composer->Code();

    GoTo<Presents::CollectionPlay>(options, Success(done, "collection_play"));
    return true;
}

}  // namespace Program::Model::Service::Implement::InAppLinks
