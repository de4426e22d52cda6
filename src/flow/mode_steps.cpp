/*
 * Takes a player from a mode's screen into a play and deals with what can come before it: a
 * welcome gift, chosen items, missing payment or damaged files. ContentOpens belongs before the
 * purchase of a session; the callback from AwaitStart then leads to HandOverToPlay, to RefusePlay
 * or to a retry. HandOverToPlay starts loading the composers' pictures, covers the screen and
 * waits, and OpenPlay passes the pictures on and opens the play. The chosen items are kept in
 * PlayHelper's slots, not here.
 */
#include "flow/mode_steps.h"

#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/pictures/cdn_loader.h"
#include "audio/players/sound_fx.h"
#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "content/stage/stage.h"
#include "controllers/busy.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "controllers/detail/play_detail_page_helper.h"
#include "controllers/shop/shop_controller.h"
#include "core/analytics/analyst.h"
#include "core/errors/except_handler.h"
#include "flow/ingame/ingame.h"
#include "flow/ingame/play_helper.h"
#include "screens/top_bar/top_view.h"
#include "toolkit/sprites/sprite_cache.h"
#include "views/overlays/fade.h"
#include "views/overlays/wait.h"
#include "views/popups/view_helper.h"

namespace Program::Presents::Helper::ModeSteps {

using namespace Model::Service::Content;
using Core::Present;
using Engine::Action;
using Engine::MakeShared;
using Engine::Shared;
using Model::Domain::Type::Analytics::ViewedContentType;

namespace {

constexpr int64_t WELCOME_GIFT_CONFIG = 20;
constexpr int DEFAULT_WELCOME_GIFT = 5;
constexpr int PLAYS_BEFORE_WELCOME_GIFT = 4;

constexpr int BUILT_IN_SOUNDS = 1;

// Shared by CheckWelcomeGift and RefusePlay; only the former also looks at the number of plays.
bool CanHaveWelcomeGift() {
    return Account::IsLoggedIn() && !Account::GotWelcomeGiftBefore();
}

void QueueWelcomeGift() {
    const int tickets = Config::GetInteger(WELCOME_GIFT_CONFIG, DEFAULT_WELCOME_GIFT);
    const auto receipt =
        Reward::MakeReceipt(Model::Domain::Asset::ItemData::CODE_TICKET, tickets, RewardTag::WELCOME_GIFT);
    Reward::AddLast(tickets, tickets, RewardTag::WELCOME_GIFT, receipt);
}

/// One for each step.
std::vector<int64_t> StageComposerCodes() {
    const Shared<Stage> stage = Game::GetStage();

    std::vector<int64_t> codes;
    // A composer of two steps is listed twice, so that the position in the list remains the number
    // of the step.
    for (int step = 0; step < stage->StepCount(); ++step) codes.push_back(stage->GetMusic(step)->GetComposer()->Code());
    return codes;
}

void OpenPlay(ViewedContentType entered) {
    Model::Service::Implement::Analyst::ViewedContent(entered);

    std::vector<Game::ExtraMusicData> extras;
    for (const int64_t code : StageComposerCodes()) {
        const CdnLoader::Group pictures = CdnLoader::GetLargeSpecificComposer(code);
        const Shared<Engine::Sprite> picture = pictures ? pictures->DataAt(0) : nullptr;
        // A missing picture still adds an entry, with null in it, or the entries after it would
        // belong to the wrong steps.
        extras.push_back({picture ? MakeShared<Ext::Quelt3D::UI::SpriteCache>(picture) : nullptr});
    }
    Game::SetExtraMusicDatas(std::move(extras));
    Present::OpenNextPresent(Core::PresentType::Of<Ingame>());
}

/// Keeps the screen locked until nothing is `pending`.
void WhenLoaded(const Shared<int>& pending, const Action& next) {
    // With everything loaded already, goes on at once without showing the wait overlay.
    if (*pending == 0) {
        next();
        return;
    }

    // The callback needs the handle that ActiveWithProgress returns only after taking the
    // callback, so both share this box, which the assignment fills. The pointer in it is weak so
    // that the callback does not keep its own handle alive.
    const auto wait = MakeShared<std::weak_ptr<View::Wait::Handle>>();
    *wait = View::Wait::ActiveWithProgress(View::Wait::UNTIL_STOPPED, true, [=](View::Wait::Handle&) {
        // `next` depends on Stop returning true as well as on the count reaching 0.
        if (*pending == 0 && View::Wait::Stop(wait->lock(), false, true)) next();
    });
}

}  // namespace

void Uncover() {
    View::Fade::In(View::Common::ViewHelper::NextSceneFI);
}

void CheckWelcomeGift(const Action& next) {
    // A play count of 4 still goes straight to `next`; from 5 on the gift is requested.
    if (!CanHaveWelcomeGift() || Account::PlayCount() <= PLAYS_BEFORE_WELCOME_GIFT) return next();

    // Black left by the last play would otherwise cover the gift. Without a gift, `next` is called
    // with the black still in place.
    Uncover();
    RequestWelcomeGift(next);
}

void RequestWelcomeGift(Action done) {
    using Result = Account::WelcomeGiftResult;

    // BeginBusy runs while the callback is being built, so the indicator is up before the request
    // is sent.
    Account::GetWelcomeGift([done, endBusy = BeginBusy()](Result result) {
        endBusy();
        if (result == Result::Ok) {
            QueueWelcomeGift();
            // Here `done` is handed over to the reward display instead of being called directly.
            ShopController::PopRewards(done);
        } else if (result == Result::Skip) {
            done();
        } else {
            // A failure does not run `done`; the retry begins the whole request again, with its
            // own indicator and the same `done`.
            Model::Service::Implement::ExceptHandler::NetworkExcept(Engine::EnumName(result),
                                                                    [done] { RequestWelcomeGift(done); });
        }
    });
}

void ChooseItem(int buttonIndex, const Shared<Store::GameItemProduct>& product, bool use) {
    // Button 0 stands for the slot ItemSlotMin, and null empties the slot.
    PlayHelper::UseItem(PlayHelper::ItemSlotMin + buttonIndex,
                        use ? PlayDetailPageHelper::GetGameItem(product) : nullptr);
}

GameItems ChosenItems() {
    GameItems items;
    for (int slot = PlayHelper::ItemSlotMin; slot <= PlayHelper::ItemSlotMax; ++slot) {
        // Empty slots are left out, so a position in the result does not tell the slot: if only
        // the second slot is filled, its item comes first.
        if (auto item = PlayHelper::GetItem(slot)) items.push_back(std::move(item));
    }
    return items;
}

void RefusePlay(Store::PaymentType lacking) {
    // The number of plays does not matter here, so a newer player who runs out of tickets can get
    // the gift early. Nothing follows the gift: the player has to start the play again.
    if (lacking == Store::PaymentType::Ticket && CanHaveWelcomeGift()) {
        RequestWelcomeGift();
        return;
    }

    const std::string format = ShopController::GetGenericErrorString(Store::PurchaseResult::NotEnoughMoney);
    ShopController::ShowNotEnoughMoneyPopupGeneric(format, lacking);
}

bool ContentOpens(const std::vector<Shared<MusicPattern>>& patterns) {
    constexpr int64_t DAMAGED_TEXT = 90200004;

    // Stops at the first pattern that does not open, so those after it are not examined in this
    // call. An empty list passes.
    if (std::ranges::all_of(patterns, &PlayHelper::OpensWhole)) return true;
    Model::Service::Implement::ExceptHandler::CriticalExcept(
        Locale::Get(DAMAGED_TEXT,
                    "This piece's files are damaged.\nIt was not started, and nothing was spent.\nThe "
                    "game will restart to download them again."));
    return false;
}

void HandOverToPlay(ViewedContentType entered) {
    // Switched off first, so that the back key cannot leave the screen during the fade and the
    // wait.
    Present::SetIsEnableBackButton(false);
    Vrin::Wrapper::SoundFx::Play(BUILT_IN_SOUNDS, "start.a");
    BgmManager::Stop(false);

    const std::vector<int64_t> composers = StageComposerCodes();
    // Holds the full count before the first load begins. If it grew with each request, a load that
    // finished immediately could bring it to 0 while others were still to come.
    const auto pending = MakeShared<int>(static_cast<int>(composers.size()));
    for (const int64_t code : composers) CdnLoader::LoadSpecificComposer(code, [pending] { --*pending; });

    const Engine::Ref screen = Present::CurrentPresent().get();
    // Runs once the screen is black, so the top bar and the detail page do not visibly vanish. The
    // loads began before the fade, which therefore uses up part of the waiting time.
    const auto covered = [=] {
        View::Common::TopView::Show(false);
        PlayDetailPageController::Hide();
        WhenLoaded(pending, {screen, [entered] { OpenPlay(entered); }});
    };
    View::Fade::Out(Engine::Color::Black(), View::Common::ViewHelper::NextSceneFO, {screen, covered});
}

}  // namespace Program::Presents::Helper::ModeSteps
