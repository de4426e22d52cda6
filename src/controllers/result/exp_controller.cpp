/*
 * Shows what a play's experience did, one opening at a time, held in the file-wide sequence. Open
 * closes an earlier opening, computes the change and loads the popups and pictures. PlayAndApply
 * writes the new level into the status and plays the composer popup, followed by the player-level
 * popup if a level was gained. Close releases what was loaded. The change can be read from Open
 * on, but the status isn't altered until PlayAndApply.
 */
#include "controllers/result/exp_controller.h"

#include "account/pictures/cdn_loader.h"
#include "audio/players/audio_list.h"
#include "audio/players/sound_fx.h"
#include "controllers/result/exp_popup_params.h"
#include "controllers/result/held_play.h"
#include "core/app/app.h"
#include "core/app/app_sound.h"
#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/log.h"

namespace Program::Presents::Helper {

using Engine::Action;
using Engine::Ref;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Model::Service::App;
using Model::Service::Content::CdnLoader;
using Model::Service::Implement::AppSound::BUILT_IN_SOUNDS;
using View::Pop::Popup;
using View::Pop::Content::StatUpPopup;
using View::Pop::Content::TotalStatUpPopup;
using Vrin::Wrapper::SoundFx;

namespace {

constexpr const char* CLOSE_KEY = "present.helper.expcontroller";

/// The last two are held for the ticket tier's steps, which have nothing to show.
constexpr std::array POPUP_NAMES{"Content/StatUpPopup", "Content/TotalStatUpPopup", "Content/GoalGaugePopup",
                                 "Content/IncreaseRewardPopup"};

/// One opening of the controller. Its callbacks end with it.
class ExpSequence : public Engine::Tracked {
public:
    explicit ExpSequence(Shared<ExpCalculatedData> change) : change_(std::move(change)) {
        audios_.Add(BUILT_IN_SOUNDS, "stat_gauge.a");
        audios_.Add(BUILT_IN_SOUNDS, "reward_stat.a");
    }

    const Shared<ExpCalculatedData>& Change() const { return change_; }
    bool IsPlaying() const { return isPlaying_; }

    /// Loads the popups one after another, and then the composer's pictures.
    void Load(Action done) {
        // Each arrival is stored and calls Load again, so the size of popups_ is the index of the
        // next name. A null popup is stored too: it keeps later positions in line with PopupIndex
        // and lets the loading go on.
        if (popups_.size() == POPUP_NAMES.size()) {
            // Noted before the load starts, so that Release also unloads pictures still on their
            // way.
            loadedComposer_ = change_->TargetComposer()->Code();
            return CdnLoader::LoadSpecificComposer(*loadedComposer_, {this, done});
        }

        const auto keep = [this, done](const Ref<Popup>& popup) {
            if (popup) popup->SetVisible(false);
            popups_.push_back(popup);
            Load(done);
        };
        Popup::LoadAsync(signal_, POPUP_NAMES[popups_.size()], false, {this, keep});
    }

    void PlayAndApply(Action end) {
        // Nothing sets this back, so one opening applies its experience once; another play needs a
        // new Open.
        isPlaying_ = true;
        const ExpCalculatedData::Bundle& after = change_->After();
        // The result is applied before anything is shown, so it stands even when a popup is
        // missing or the sequence is closed midway.
        change_->TargetCStatus()->ApplyStat(change_->TargetComposer()->Code(), after.stat, after.exp, true, true);

        PlayStatLayout(change_->IsUp() ? Action(this, [this, end] { PlayTotalStatLayout(end); }) : end);
    }

    void Release() {
        // Cancelled first, so that loading doesn't go on adding popups while the list is being
        // released.
        CancellableSignal::Cancel(signal_);
        for (const Ref<Popup>& popup : popups_) {
            if (!popup) continue;
            popup->Abort();
            popup->Release();
        }
        if (loadedComposer_) CdnLoader::UnloadSpecificComposer(*loadedComposer_);
        audios_.Close(true);
    }

private:
    // The values follow the order of the Add calls in the constructor, and MaxNum sizes the list.
    enum StatUpSfx { StatGauge, RewardStat, MaxNum };
    // Positions in POPUP_NAMES, and so in popups_.
    enum PopupIndex { STAT_VIEW, TOTAL_STAT_VIEW };

    void PlayStatLayout(const Action& next) {
        const Ref<StatUpPopup> view = View::Elements::At(popups_, STAT_VIEW).As<StatUpPopup>();
        // A missing popup is passed over rather than ending the sequence, so the end callback is
        // still reached.
        if (!view) return next();

        BindSounds(view);
        view->Open(MakeStatUpParams(*change_), [next](const Shared<Popup::Result>&) { next(); });
    }

    void PlayTotalStatLayout(const Action& next) {
        const Ref<Popup> view = View::Elements::At(popups_, TOTAL_STAT_VIEW);
        if (!view) return next();

        view->BindEvent(TotalStatUpPopup::Event::StatUp,
                        [](int, const Engine::Value&) { SoundFx::Play(BUILT_IN_SOUNDS, "stat_up.a"); });
        view->Open(MakeTotalStatUpParams(*change_), [next](const Shared<Popup::Result>&) { next(); });
    }

    void BindSounds(const Ref<StatUpPopup>& view) {
        using Event = StatUpPopup::Event;

        const auto bind = [&](Event event, auto handler) {
            view->BindEvent(event, {this, [handler](int, const Engine::Value&) { handler(); }});
        };
        bind(Event::GaugeStart, [this] { gauge_.Start(audios_, StatGauge); });
        bind(Event::StatUp, [this] { isStatUp_ = true; });
        bind(Event::Skip, [this, view] {
            view->Skip();
            gauge_.Stop();
        });
        bind(Event::Done, [this] {
            // The reward sound plays only if a StatUp came since the last Done. The exchange
            // clears the mark, so that it counts once.
            if (std::exchange(isStatUp_, false)) reward_.Start(audios_, RewardStat);
        });
        bind(Event::Next, [this] {
            gauge_.Stop();
            reward_.Stop();
        });
    }

    Shared<ExpCalculatedData> change_;
    Shared<CancellableSignal> signal_ = Engine::MakeShared<CancellableSignal>();
    std::vector<Ref<Popup>> popups_;  ///< Those of POPUP_NAMES that have arrived.
    std::optional<int64_t> loadedComposer_;

    Vrin::Wrapper::AudioList audios_{MaxNum};
    HeldPlay gauge_, reward_;
    bool isPlaying_ = false;
    bool isStatUp_ = false;
};

Shared<ExpSequence> sequence;

}  // namespace

void ExpController::Open(const Shared<ExpCalculatedData::ExpResult>& expResult, ExpCalculatedData::ComposerPtr composer,
                         ExpCalculatedData::Status status, Action done) {
    Close();
    App::AddExtraCloseEvent(CLOSE_KEY, &Close);

    sequence = Engine::MakeShared<ExpSequence>(Engine::MakeShared<ExpCalculatedData>(
        expResult ? *expResult : ExpCalculatedData::ExpResult(), std::move(composer), std::move(status)));
    // The local copy keeps the sequence alive through the call, in case the callback closes the
    // controller.
    Shared<ExpSequence>(sequence)->Load(std::move(done));
}

void ExpController::PlayAndApply(Action endCallback) {
    // The caller still gets its end callback here, so its flow can go on. While a play is running,
    // a second call is logged and its callback dropped.
    if (!IsOpened()) {
        Engine::Log::Error("EXP_CTRL:PLAY_ERROR:IS_NOT_OPENED");
        return endCallback();
    }
    if (IsPlaying()) return Engine::Log::Error("EXP_CTRL:PLAY_ERROR:ALREADY_PLAYING");

    Shared<ExpSequence>(sequence)->PlayAndApply(std::move(endCallback));
}

void ExpController::Close() {
    if (!IsOpened()) return;

    App::RemoveExtraCloseEvent(CLOSE_KEY);
    // The variable is emptied before the release runs, so code called from there finds no open
    // sequence.
    std::exchange(sequence, nullptr)->Release();
}

bool ExpController::IsPlaying() {
    return sequence && sequence->IsPlaying();
}

// The caller shares ownership, so the data outlives Close. Null when nothing is open.
Shared<ExpCalculatedData> ExpController::GetExpCalculatedData() {
    return sequence ? sequence->Change() : nullptr;
}

}  // namespace Program::Presents::Helper
