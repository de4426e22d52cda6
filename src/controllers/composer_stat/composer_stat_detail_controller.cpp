/*
 * Shares one composer popup among several openers by counting them, and keeps it hidden between
 * uses instead of loading it each time. Open loads it and subscribes to stat changes; Show picks
 * the composer, and Refresh writes their data into the parameters that the popup was opened with.
 * Observers come back through Refresh while a composer is on show. The last Close undoes the
 * subscriptions and clears the shared state.
 */
#include "controllers/composer_stat/composer_stat_detail_controller.h"

#include "account/pictures/cdn_loader.h"
#include "account/pictures/common_resources.h"
#include "content/game/game.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "core/app/app.h"
#include "core/observer/observer.h"
#include "core/present/present.h"
#include "flow/ingame/composer_stat.h"
#include "screens/composer_stat/composer_stat_detail_popup.h"
#include "screens/top_bar/top_view.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Core::Observer;
using Engine::Shared;
using Engine::Value;
using Model::Service::App;
using View::Pop::Popup;
using View::Pop::Content::ComposerStatDetailPopup;
using Controller = ComposerStatDetailController;

namespace {

constexpr const char* CLOSE_KEY = "present.helper.composerstatdetailcontroller";
constexpr const char* ALL_STATS_CHANGED = "cstatus.all";
constexpr const char* STAT_CHANGED = "cstatus.stat";

constexpr int64_t LEVEL_TEXT = 9000000;
constexpr int64_t GOLD_BONUS_TEXT = 9004000;
constexpr int64_t SCORE_BONUS_TEXT = 9004001;
constexpr int64_t BONUS_FORMAT = 9004002;
constexpr int64_t LEVEL_BONUS_TEXT = 9005001;
constexpr int64_t FROM_TEXT = 9005002;
constexpr int64_t ACTIVE_TEXT = 9005003;
constexpr int64_t DETAIL_TEXT = 9005004;

// A composer that is set means that the popup is on show, as IsShown tests nothing else.
// `viewParam` is the same object that the popup received, so Refresh can change it in place.
struct {
    Engine::Ref<ComposerStatDetailPopup> view;
    Shared<ComposerStatDetailPopup::Params> viewParam;
    int openCount = 0;
    Shared<Composer> composer;
} state;

// Both the back key and a click end here. Hide alone would leave the present's view and the top
// bar hidden, as Show left them.
void Dismiss() {
    Controller::Hide();
    Core::Present::Show();
    View::Common::TopView::Show(true);
}

Shared<ComposerStatDetailPopup::Params> MakeParams() {
    const auto p = Engine::MakeShared<ComposerStatDetailPopup::Params>();
    p->levelText = Locale::Get(LEVEL_TEXT, "LEVEL_");
    p->levelBonusText = Locale::Get(LEVEL_BONUS_TEXT, "LEVEL BONUS_");
    p->gameMoneyHeadText = Locale::Get(GOLD_BONUS_TEXT, "GOLD BONUS_");
    p->scoreHeadText = Locale::Get(SCORE_BONUS_TEXT, "SCORE BONUS_");
    p->fromHead = Locale::Get(FROM_TEXT, "From_");
    p->activeHead = Locale::Get(ACTIVE_TEXT, "Active_");
    p->detailHead = Locale::Get(DETAIL_TEXT, "Detail_");
    p->bonusFormat = Locale::Get(BONUS_FORMAT, "{0}%_");

    p->foremost = true;
    p->managed = p->recycle = false;
    p->onBackOverrideExternal = [](Popup&) { Dismiss(); };
    // The clicked node is ignored, so a click that reaches this handler dismisses the popup
    // wherever it lands.
    p->onClickOverrideExternal = [](Popup&, const Engine::Ref<Engine::Node>&) {
        Dismiss();
        return false;
    };
    return p;
}

void UpdateComposerStat(int64_t userObjectId) {
    if (userObjectId == Account::GetUserObjectId()) Controller::Refresh();
}

// A change to another composer is dropped here, and so is every change while none is on show.
void UpdateSpecificComposerStat(std::vector<Value> userAndComposer) {
    if (state.composer && userAndComposer.at(1).As<int64_t>() == state.composer->Code()) {
        UpdateComposerStat(userAndComposer.at(0).As<int64_t>());
    }
}

}  // namespace

void Controller::Open(Engine::Action onLoaded) {
    // The old count is tested, so the first caller sees 0 and goes on. Later ones return here but
    // have still been counted, and each owes a Close.
    if (state.openCount++ > 0) return;

    App::AddExtraCloseEvent(CLOSE_KEY, [] {
        // Lets the single Close below finish the job however many openers are left: 3 becomes 1,
        // and Close takes it to 0. A count of 0 stays 0, and Close then does nothing.
        state.openCount = std::min(state.openCount, 1);
        Close();
    });
    Observer::Add<int64_t>(ALL_STATS_CHANGED, &UpdateComposerStat);
    Observer::Add<std::vector<Value>>(STAT_CHANGED, &UpdateSpecificComposerStat);

    const auto prefab = CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_ComposerStatDetailPopup);
    state.view = Popup::Load("Content/ComposerStatDetailPopup", false, prefab).As<ComposerStatDetailPopup>();
    // Without a view the caller is still answered, so it does not wait for ever. The count and the
    // subscriptions stay, and Close is still needed to undo them.
    if (!state.view) return onLoaded();

    state.viewParam = MakeParams();
    // BeginBusy runs while the lambda is being made, before the popup starts to open. In the
    // callback Hide comes before `onLoaded`, so that a Show made from there is not hidden again.
    state.view->Open(state.viewParam, {}, [onLoaded, endBusy = BeginBusy()](const Engine::Ref<Popup>&) {
        endBusy();
        Hide();
        onLoaded();
    });
}

void Controller::Close() {
    // The test for being open comes first, so a surplus Close cannot push the count below 0. With
    // two openers, the first Close takes 2 to 1 and returns.
    if (!IsOpened() || --state.openCount > 0) return;

    // A link can lead away while the popup is on show, and the next screen must not inherit its hiding.
    if (IsShown()) Core::Present::Show();
    // Has to follow the test above, because Hide clears the composer that IsShown goes by.
    Hide();
    App::RemoveExtraCloseEvent(CLOSE_KEY);
    Observer::Remove<int64_t>(ALL_STATS_CHANGED, &UpdateComposerStat);
    Observer::Remove<std::vector<Value>>(STAT_CHANGED, &UpdateSpecificComposerStat);

    // The state is emptied before the view is released, so code that runs during Release already
    // finds the controller closed.
    if (const auto view = std::exchange(state, {}).view) view->Release();
}

void Controller::Show(const Shared<Composer>& composer) {
    if (!IsLoaded()) return;
    if (!composer) return Hide();

    // The one dismissal undoes one hiding.
    if (!IsShown()) Core::Present::Hide();
    View::Common::TopView::Show(false);
    // Set after the IsShown test, which would otherwise never find the popup hidden, and before
    // Refresh, which returns at once when no composer is set.
    state.composer = composer;
    Refresh();

    state.view->SetVisible(true);
    state.view->InformationList()->SetLayoutFitters();
    state.view->InformationList()->ResetContentsHeight();
    state.view->SetManaged(true);
}

void Controller::Hide() {
    // Cleared even when there is no view, so that IsShown is false after each Hide.
    state.composer = nullptr;
    if (!state.view) return;

    state.view->SetVisible(false);
    state.view->SetManaged(false);
}

void Controller::Refresh() {
    if (!IsLoaded() || !IsShown()) return;

    const Composer& composer = *state.composer;
    const CdnLoader::Group pictures = CdnLoader::LargeComposers();
    auto& p = *state.viewParam;
    p.picture = pictures ? pictures->DataAt(composer.Index()) : nullptr;
    p.fullName = composer.FullName();
    p.yearsBegin = composer.BirthYear();
    p.yearsEnd = composer.DeathYear();
    p.era = composer.Era();
    p.fromValue = composer.Nation();
    p.activeValue = composer.ActingLocation();
    p.detailValue = composer.Detail();

    p.point = static_cast<uint32_t>(std::max(0, MyComposerStat(state.composer)));
    // The casts keep the division from being a whole-number one: 30 points of a maximum of 120
    // fill both gauges to 0.25.
    p.scoreGauge = p.gameMoneyGauge = static_cast<float>(p.point) / static_cast<float>(ComposerStatus::MaxStat());
    // The money bonus equals the points one for one, while the score bonus is scaled: at a rate of
    // 2, 30 points give 30 and 60.
    p.increaseGameMoney = p.point;
    p.increaseScore = Game::ComposerStatViewBonusScoreRate() * p.point;
    state.view->Refresh();
}

bool Controller::IsOpened() {
    return state.openCount > 0;
}

// False while the popup is still being built, although IsOpened is already true. A Show in that
// time is dropped, not kept for later.
bool Controller::IsLoaded() {
    return state.view && state.view->IsBuildDone();
}

Shared<Composer> Controller::GetComposer() {
    return state.composer;
}

}  // namespace Program::Presents::Helper
