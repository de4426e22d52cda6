/*
 * Runs the page where the player shifts the touch and music offsets in whole steps. Game holds the
 * stored steps, the sliders the edited ones, and each Offset a baseline called prev and a value
 * called current that connect the two. Edits only move sliders and marks; Apply writes to Game and
 * then reads everything back. Three questions, on leaving, test play and reset, are opened hidden
 * with the page and only shown or hidden until it closes. The page leaves for the lobby or for
 * SyncIngame, which plays the chart picked here.
 */
#include "flow/calibration/sync_setting.h"

#include <algorithm>

#include "audio/players/sound_fx.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "content/settings/locale.h"
#include "core/analytics/analyst.h"
#include "core/app/app_sound.h"
#include "flow/calibration/sync_ingame.h"
#include "flow/lobby/lobby.h"
#include "platform/engine/storage/folders.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "screens/calibration/advanced_setting_slider.h"
#include "screens/calibration/advanced_setting_view.h"
#include "toolkit/components/active_optimizer.h"
#include "toolkit/engine/path_helpers.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/background/background_animate_image.h"
#include "views/overlays/fade.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents {

using namespace Model::Service::Content;

using Core::PresentType;
using Engine::Action;
using Engine::Ref;
using Model::Service::Implement::Analyst;
using View::BackgroundAnimateImage;
using View::Content::Sync::AdvancedSettingSlider;
using View::Content::Sync::AdvancedSettingView;
using View::Pop::NoticePopup;
using View::Pop::Popup;

namespace {

constexpr int64_t TITLE_TEXT = 12000001;
constexpr int64_t DEFAULT_TEXT = 12000002;
constexpr int64_t APPLY_TEXT = 12000003;

// The number pattern and the unit are separate texts that Describe joins into one status format.
struct SliderTexts {
    int64_t header, description, number, unit;
};
constexpr SliderTexts TOUCH_TEXTS{12000101, 12000102, 12000103, 12000106};
constexpr SliderTexts MUSIC_TEXTS{12000201, 12000202, 12000203, 12000206};

// Only the message has a fallback of its own; OpenQuestion gives the other texts the same
// fallbacks for every question.
struct QuestionTexts {
    int64_t title, message, ok, cancel;
    const char* defaultMessage;
};
constexpr QuestionTexts LEAVE_QUESTION{12003001, 12003002, 12003003, 12003004, "Exit.\nChanges are not saved yet?_"};
constexpr QuestionTexts TEST_QUESTION{12001001, 12001002, 12001003, 12001004, "Do you want to test play?_"};
constexpr QuestionTexts RESET_QUESTION{12002001, 12002002, 12002003, 12002004, "Reset Default?_"};

constexpr int TEST_CHART_COUNT = 5;
constexpr float COVER_SECONDS = 0.01f;
constexpr float FADE_OUT_SECONDS = 0.125f;

void Describe(AdvancedSettingSlider& slider, const SliderTexts& texts, const char* header, const char* description) {
    slider.SetHeader(Locale::Get(texts.header, header));
    slider.SetDescription(Locale::Get(texts.description, description));
    // The fallback pattern has a section for each sign, so a positive offset shows its plus.
    slider.SetStatusFormat(Locale::Get(texts.number, "{0:+0.#0;-0.#0}_") + " " + Locale::Get(texts.unit, "sec_"));
}

std::string BuiltInUri(const std::string& file) {
    return Ext::Quelt3D::QueltExtension::ToBuiltInUri(Engine::Folders::BuiltIn() + "/" + file).value();
}

void PickTestChart() {
    // One draw names both files so that they belong together: 3 gives main.3.d and main.3.a.
    const int chart = Engine::Random().Next(TEST_CHART_COUNT);
    Game::SetSyncIngameInfo(BuiltInUri(Engine::Format("res/sync/main.{0}.d", chart)),
                            BuiltInUri(Engine::Format("res/sync/main.{0}.a", chart)));
}

// Serves as the back key's answer and as the first step of every click, so the popup survives to
// be shown again.
void PutAway(Popup& question) {
    question.SetVisible(false);
}

/// Opens a question out of sight. An answer only hides it again.
Ref<Popup> OpenQuestion(const QuestionTexts& texts, Action onOk) {
    const auto params = Engine::MakeShared<NoticePopup::Params>();
    params->title = Locale::Get(texts.title, "ADVANCED SETTING_");
    params->message = Locale::Get(texts.message, texts.defaultMessage);
    params->btnOkText = Locale::Get(texts.ok, "OK_");
    params->btnCancelText = Locale::Get(texts.cancel, "CLOSE_");
    params->blind = true;
    // Neither managed nor recycled: the page holds these popups itself and lets them go in
    // ReleaseCachedPopups.
    params->managed = false;
    params->recycle = false;
    params->onBackOverrideExternal = &PutAway;
    params->onClickOverrideExternal = [onOk](Popup& question, const Ref<Engine::Node>& clicked) {
        // Hidden before onOk runs, so the question does not lie over whatever the answer starts. A
        // cancel does nothing more.
        PutAway(question);
        if (question.IsBtnOk(clicked)) onOk();
        return false;
    };
    return Popup::Open("NoticePopup2Btn", params, {}, [](const Ref<Popup>& question) { question->SetVisible(false); });
}

}  // namespace

void SyncSetting::OnOpen(const Engine::Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    Ext::Quelt3D::SleepTimeoutWrapper::SetNeverSleep();
    SetIsEnableBackButton(false);
    Analyst::ViewedContent(Analyst::ViewedContentType::SyncSetting);

    // Must come before SetTexts, which reaches the sliders through the offsets filled here.
    SetupOffsets();
    SetTexts();
    BindViewEvents();
    // Without an option that says isNew, the chart picked earlier stays, as when the player
    // returns from the test play.
    if (const auto option = openArg.TryAs<OpenOption>(); option && option->isNew == true) PickTestChart();

    PrepareCachedPopups();
    View()->ActiveOptimizer()->Optimize(true);
    View()->ActiveOptimizer()->Optimize(false);
    SetStateReady();
}

void SyncSetting::OnClose(PresentType nextPresent) {
    ReleaseCachedPopups();
    ContentsPresent::OnClose(nextPresent);
}

void SyncSetting::OnBack() {
    // A question that is shown answers the back key as its cancel, as a managed popup would.
    for (const Ref<Popup>& question : cachedPopups_) {
        // Returns after the first visible question, so one press hides the question and does not
        // also leave the page.
        if (question && question->IsVisibled()) return question->OnBack();
    }
    // Back is ignored while the page is still being set up and once it is on its way out.
    if (!IsCurrentState(State::AdvancedSetting)) return;

    // An edit that came back to the stored steps, by the arrows or by a reset, has nothing to lose.
    HasUnsavedSteps() ? ShowCachedPopup(CachedPopupType::Back) : GoToMyInfo();
}

void SyncSetting::SetupOffsets() {
    const auto setup = [this](Offset& offset, const Ref<Slider>& slider, const Game::SyncData& data) {
        // Clears prev and current as well; LoadSettings fills them later, in SetStateReady.
        offset = {.slider = slider, .minStep = data.minStep, .maxStep = data.maxStep};
        // The slider gets its range both as values and as steps: with a unit of 0.01, steps from
        // -50 to 50 stand for -0.5 to 0.5.
        slider->Step() = {static_cast<float>(data.unit * data.minStep), static_cast<float>(data.unit * data.maxStep),
                          data.minStep, data.maxStep};
        // The listener keeps a reference to the offset, so it has to be one of the members and not
        // a local copy.
        slider->SetOnChangedListener({this, [this, &offset] { MarkEdited(offset); }});
    };
    setup(touch_, View()->AdvancedView()->TouchSlider(), Game::TouchSyncData());
    setup(music_, View()->AdvancedView()->MusicSlider(), Game::MusicSyncData());
}

void SyncSetting::SetTexts() {
    AdvancedSettingView& page = *View()->AdvancedView();
    page.SetTitle(Locale::Get(TITLE_TEXT, "ADVANCED SETTING_"));
    page.SetApplyButtonText(Locale::Get(APPLY_TEXT, "APPLY_"));
    page.SetResetDefaultButtonText(Locale::Get(DEFAULT_TEXT, "DEFAULT_"));

    Describe(*touch_.slider, TOUCH_TEXTS, "TOUCH TIME_",
             "Setting your own difference between note touch and music playing._");
    Describe(*music_.slider, MUSIC_TEXTS, "MUSIC TIME_",
             "Adjust the time between your operation and device reactions._");
}

void SyncSetting::BindViewEvents() {
    using Event = AdvancedSettingView::Event;

    const auto bind = [this](Event event, Action action) {
        View()->AdvancedView()->BindEvent(event, {this, [action](int32_t, const Engine::Value&) { action(); }});
    };
    bind(Event::Apply, [this] { Apply(); });
    bind(Event::ResetDefault, [this] { ShowCachedPopup(CachedPopupType::AdvancedResetOrCancel); });
    // The page's own back button takes the same path as the back key, questions included.
    bind(Event::Back, [this] { OnBack(); });
    bind(Event::TouchMoveLeft, [this] { Move(touch_, -1); });
    bind(Event::TouchMoveRight, [this] { Move(touch_, 1); });
    bind(Event::MusicMoveLeft, [this] { Move(music_, -1); });
    bind(Event::MusicMoveRight, [this] { Move(music_, 1); });
}

// The states.

void SyncSetting::SetStateReady() {
    SetState(State::Ready);
    View()->SetActive(true);
    BackgroundAnimateImage::Play(true);
    BackgroundAnimateImage::SetBackground(BackgroundAnimateImage::Background::Basic);
    BackgroundAnimateImage::SetAnimate(true);
    BgmManager::PlayRandom(/*solo=*/false, /*isPreview=*/false);
    // Fills the offsets from Game before ShowSettings copies them to the sliders.
    LoadSettings();
    ShowSettings();

    SetState(State::AdvancedOpen);
    View()->AdvancedView()->SetActive(true);
    SetIsEnableBackButton(true);

    // Set last, because OnBack may leave the page only in this state.
    SetState(State::AdvancedSetting);
}

void SyncSetting::SetStateSyncedOpen() {
    SetState(State::SyncedOpen);
    Vrin::Wrapper::SoundFx::Play(Model::Service::Implement::AppSound::BUILT_IN_SOUNDS, "start.a");
    BgmManager::Stop(false);

    // Hidden at once and shown again only when the screen is black, just before the test play is
    // opened.
    Hide();
    View::Fade::Out(Engine::Color::Black(), COVER_SECONDS, {this, [] {
                                                                Show();
                                                                OpenNextPresent(PresentType::Of<SyncIngame>());
                                                            }});
}

void SyncSetting::SetStateOut(bool goToInfo) {
    SetState(State::Out);
    SetStateGotoNextPresentWithFO(PresentType::Of<Lobby>(), FADE_OUT_SECONDS, Lobby::OpenOption{.goToInfo = goToInfo});
}

// The offsets.

void SyncSetting::LoadSettings() {
    // Baseline and value start out equal, which means no change.
    touch_.prev = touch_.current = Game::TouchSyncOption();
    music_.prev = music_.current = Game::MusicSyncOption();
    View()->AdvancedView()->SetIsEdited(false);
}

bool SyncSetting::HasUnsavedSteps() const {
    // Compares with Game and not with prev, since Reset sets prev to 0 without storing it. The
    // edited flag alone would not do: one step right and one left leave it raised with nothing
    // changed.
    return View()->AdvancedView()->IsEdited() &&
           (touch_.slider->Value() != Game::TouchSyncOption() || music_.slider->Value() != Game::MusicSyncOption());
}

void SyncSetting::SaveSettings() const {
    // Writes current and not the sliders, so a caller has to copy the sliders' steps over first,
    // as Apply does.
    Game::SetTouchSyncOption(touch_.current);
    Game::SetMusicSyncOption(music_.current);
}

void SyncSetting::ShowSettings() {
    for (const Offset* offset : {&touch_, &music_}) {
        // LoadSettings and Reset both leave prev equal to current, so showing the settings after
        // either takes the change marks off.
        offset->slider->SetIsChanged(offset->prev != offset->current);
        offset->slider->SetValue(offset->current);
    }
}

void SyncSetting::Move(Offset& offset, int steps) {
    // At the end of the range the step is held: with a maximum of 50, a move right from 50 stays
    // at 50.
    offset.slider->SetValue(std::clamp(offset.slider->Value() + steps, offset.minStep, offset.maxStep));
    MarkEdited(offset);
}

void SyncSetting::MarkEdited(Offset& offset) {
    // The slider's mark goes away when its step returns to the baseline, while the page's edited
    // flag stays up until LoadSettings lowers it.
    offset.slider->SetIsChanged(offset.slider->Value() != offset.prev);
    View()->AdvancedView()->SetIsEdited(true);
}

void SyncSetting::Apply() {
    touch_.current = touch_.slider->Value();
    music_.current = music_.slider->Value();
    SaveSettings();

    // Reading back makes the stored steps the new baseline, so the marks and the edited flag clear
    // and leaving no longer asks.
    LoadSettings();
    ShowSettings();
    ShowCachedPopup(CachedPopupType::AdvancedApply);
}

/// Stores nothing: that is left to Apply.
void SyncSetting::Reset() {
    // Zero is the default for both. Moving prev along with current shows the sliders as unchanged,
    // yet with a stored step of 4 the slider's 0 still differs from Game, so leaving asks first.
    touch_.prev = touch_.current = music_.prev = music_.current = 0;
    View()->AdvancedView()->SetIsEdited(true);
    ShowSettings();
}

// The three questions.

void SyncSetting::PrepareCachedPopups() {
    // The order has to follow the values of CachedPopupType, because ShowCachedPopup uses the type
    // as an index.
    cachedPopups_ = {OpenQuestion(LEAVE_QUESTION, {this, &SyncSetting::GoToMyInfo}),
                     OpenQuestion(TEST_QUESTION, {this, &SyncSetting::SetStateSyncedOpen}),
                     OpenQuestion(RESET_QUESTION, {this, &SyncSetting::Reset})};
}

void SyncSetting::ShowCachedPopup(CachedPopupType type) {
    const Ref<Popup>& question = cachedPopups_[static_cast<size_t>(type)];
    // An entry is null before PrepareCachedPopups and after the release, and the request is then
    // dropped.
    if (question) question->SetVisible(true);
}

void SyncSetting::ReleaseCachedPopups() {
    // The member is emptied before the first release, so a call that comes back to OnBack or
    // ShowCachedPopup meanwhile finds no popup that is being released.
    for (const Ref<Popup>& question : std::exchange(cachedPopups_, {})) {
        if (question) question->Release();
    }
}

}  // namespace Program::Presents
