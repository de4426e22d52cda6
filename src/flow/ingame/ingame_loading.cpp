/*
 * Turns the stage held by Game into a play that can start. OnPreloading takes the stage and hands
 * Load to PlayPhases. Load then works through the effects, the charts and music, the scene, the
 * player and the piano skins, giving up frames between them, and ends in SetStateReady. The order
 * matters: the player exists only once the scene has opened, and it is opened over steps that are
 * already loaded.
 */
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/session/game_items.h"
#include "content/stage/stage.h"
#include "flow/ingame/composer_stat.h"
#include "flow/ingame/ingame.h"
#include "flow/ingame/loaded_play.h"
#include "flow/ingame/piano_bonus.h"
#include "flow/ingame/play_phases.h"
#include "flow/mode_steps.h"
#include "platform/engine/scene/resources.h"
#include "play/views/game_intro.h"
#include "screens/labels/composer_info.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;

using Engine::NextFrame;
using Engine::Routine;
using Engine::Shared;
using Model::Domain::Type::AdvantageType;
using Model::Domain::Type::ItemCategoryType;
using Model::Service::Implement::Analyst;

namespace {

// The first step stands for the whole stage here: its pattern gives the id and its composer the
// stat. Without an equipped piano both piano values are -1.
Shared<Analyst::GameData> MakeAnalyticsData(const Stage& stage) {
    const auto piano = PianoItem::YourPiano();
    return Engine::MakeShared<Analyst::GameData>(Analyst::GameData{
        .mode = Game::Mode(),
        .patternId = stage.GetPattern(0)->Code(),
        .tag = stage.Name(),
        .speedValue = Game::Speed(),
        .noteVisibleType = Game::NoteVisibleOption(),
        .items = DescribeGameItems(ModeSteps::ChosenItems()),
        .pianoId = piano ? piano->Code() : -1,
        .pianoLevelValue = piano ? piano->LevelCode() : -1,
        .composerStatValue = MyComposerStat(stage.GetMusic(0)->GetComposer()),
    });
}

/// What the chosen items of a category, and the equipped piano's options of the same kind, come to.
int TotalHelp(ItemCategoryType category, AdvantageType advantage) {
    // A piano bonus of 2 and two chosen items of the category worth 1 and 3 come to 6. The piano's
    // part is never below 0, but an item's value is added as it is.
    int sum = PianoBonus(PianoItem::YourPiano(), advantage);
    for (const auto& item : ModeSteps::ChosenItems()) {
        if (item->category == category) sum += item->item->GetOption(0).AsInt();
    }
    return sum;
}

Engine::Color FloorColor() {
    const auto item = PianoItem::YourPiano();
    return item && item->GetPiano() ? item->GetPiano()->BodyColor().ToColor() : Engine::Color::White();
}

}  // namespace

void Ingame::OnPreloading() {
    // A failure here comes before the loading routine has started, so it is reported on the spot.
    // Throwing it on keeps StartLoading from being reached.
    try {
        Game::Mode() == GameModeType::LeaguePlay ? PlayHelper::ShowLeagueIngameLoading()
                                                 : PlayHelper::ShowGenericLoading();
        TakeStage();
    } catch (const std::exception&) {
        PlayPhases::ReportFailure();
        throw;
    }
    PlayPhases::StartLoading({this, &Ingame::Load});
}

void Ingame::TakeStage() {
    stage_ = Game::GetStage();
    if (!stage_) throw Engine::StateError(Engine::Format("INGAME:STAGE_NOT_FOUND:, MODE:{0}", Game::Mode()));

    // Both lists grow together, so one step number finds the pattern and its composer.
    for (int step = 0; step < stage_->StepCount(); ++step) {
        patterns_.push_back(stage_->GetPattern(step));
        composers_.push_back(patterns_.back()->GetMusic()->GetComposer());
    }
    gameAnalyticsData_ = MakeAnalyticsData(*stage_);
}

Routine Ingame::Load(Signal signal) {
    using enum LoadedPlay::Sfx;

    PlayPhases::BeginLoading();
    // This has to come before LoadEffects, since clearing the play also drops its sound list.
    ClearSeqs();
    Engine::Resources::ReleaseUnused();
    PlayHelper::SetLoadingSubProgress(1);
    co_yield NextFrame{};

    PlayHelper::SetLoadingDestination(0.2f);
    co_yield play_->LoadEffects({IntroClap, Pause, Miss, Gameover});
    co_yield LoadSteps(signal);

    PlayHelper::SetLoadingDestination(0.8f);
    // DoOpen answers with this flag, so the scene is held back until the charts and music are in.
    // It must be set before the wait for the scene begins.
    doOpen_ = true;
    co_yield PlayPhases::AwaitScene(Engine::Shared<Present>(shared_from_this()));

    PlayHelper::SetLoadingDestination(0.9f);
    OpenPlay();
    PlayHelper::SetLoadingSubProgress(1);
    co_yield NextFrame{};

    co_yield PlayPhases::WarmUp(View()->ActiveOptimizer(), View()->CullGraphOptimizer());
    Engine::Resources::ReleaseUnused();  // The last screen's pictures make room for the skins.
    co_yield LoadSkins(signal);
    co_yield PlayPhases::FinishLoading();
    SetStateReady();
}

Routine Ingame::LoadSteps(Signal signal) {
    constexpr float DESTINATION = 0.5f;
    // Each step gets an equal part of the way to 0.5. From 0.2 with three steps the share is 0.1,
    // so the destinations are 0.3, 0.4 and 0.5.
    const float share = (DESTINATION - PlayHelper::LoadingDestination()) / static_cast<float>(patterns_.size());

    for (const Shared<MusicPattern>& pattern : patterns_) {
        PlayHelper::SetLoadingDestination(PlayHelper::LoadingDestination() + share);
        // The steps load one after another, which keeps them in stage order. The pattern goes
        // along as the tag, and OpenPlay reads it back from there.
        co_yield play_->LoadStep(signal, pattern->Path()->FileInstalledUri(),
                                 pattern->GetMusic()->AudioPath()->FileInstalledUri(),
                                 pattern->Type() == PatternType::Master, pattern);
    }
    // Adding the shares up in floating point can land slightly off the mark, so the end is set
    // outright.
    PlayHelper::SetLoadingDestination(DESTINATION);
    PlayHelper::SetLoadingSubProgress(1);
}

Routine Ingame::LoadSkins(Signal signal) {
    const Shared<PianoItem> first = stage_->GetPiano(0), second = stage_->GetPiano(1);

    PlayHelper::SetLoadingDestination(0.95f);
    if (first) co_yield PlayHelper::LoadPianoSkin(signal, Player(), first->GetPiano(), 0);
    // With one piano or none the routine is done here, and ApplyPack is not called.
    if (!second) co_return;

    PlayHelper::SetLoadingDestination(0.975f);
    // When both places hold the same piano, pack 1 is built within the player, which saves loading
    // the same skin twice.
    if (first && first->Code() == second->Code()) {
        Player()->RebuildFromSelfPack(1, 0);
    } else {
        co_yield PlayHelper::LoadPianoSkin(signal, Player(), second->GetPiano(), 1);
    }
    Player()->ApplyPack(0, true);
}

void Ingame::OpenPlay() {
    GamePlayer& player = *Player();
    player.SetUseIntro(true);
    // The player below is given this context and recorder, so they are opened first.
    play_->OpenRecord();

    std::vector<GamePlayer::StepBundleData> bundles;
    for (const auto& step : play_->Steps()) {
        const auto music = step->Tag().As<Shared<MusicPattern>>()->GetMusic();
        // The number of bundles so far is the number of the step being added: 0 on the first pass,
        // 1 on the second.
        FillCard(*player.Intro()->SingleComposerInfo(), static_cast<int32_t>(bundles.size()));
        bundles.push_back({step->Audio(), music->ComposerName(), music->Title(), step->Master(),
                           static_cast<float>(Game::MedleyCrossfadeTiming())});
    }

    Game::SetShield(TotalHelp(ItemCategoryType::Shield, AdvantageType::AutoShield));
    Game::SetIncreaseEnergy(TotalHelp(ItemCategoryType::EnergyBonus, AdvantageType::EnergyBonus));

    // A speed or fade mission of the stage overrides the player's own setting.
    const int speed = stage_->IsSpeedMission() ? stage_->GetSpeedMissionValue() : Game::Speed();
    const int fade =
        stage_->IsFadeMission() ? stage_->GetFadeMissionValue() : static_cast<int>(Game::NoteVisibleOption());
    PlayHelper::OpenGamePlayer(player, play_->Context(), play_->Recorder(), std::move(bundles), speed,
                               PlayHelper::ToNoteVisibleOption(fade), Game::GetPatternType(), FloorColor());
    player.SetAudios(play_->Audios());
}

// The extra data may cover fewer steps than the stage has. With two entries, step 2 gets an empty
// one. A step outside the stage throws.
void Ingame::FillCard(View::Common::ComposerInfo& card, int32_t step) const {
    const auto& extras = Game::ExtraMusicDatas();
    const MusicPattern& pattern = *patterns_.at(step);
    PlayHelper::SetComposerInfo(card, *composers_.at(step), *pattern.GetMusic(), pattern,
                                step < std::ssize(extras) ? extras[step] : Game::ExtraMusicData{});
}

// Runs both at the start of loading and on the way out. Before the scene has opened there is no
// player yet, and only the play is cleared.
void Ingame::ClearSeqs() {
    if (const auto player = Player()) player->Close();
    play_->Clear();
}

}  // namespace Program::Presents
