#include "support/app/composer_steps.h"

#include "content/composers/composer.h"
#include "content/league/league_schedule.h"
#include "flow/collection/collection_play.h"
#include "flow/league/league_play.h"
#include "net/status/net_time.h"

namespace Testing {

using namespace Program::Model::Service::Content;
using Program::Presents::CollectionPlay;
using Program::Presents::LeaguePlay;

void OpenCollection(GameDriver& game) {
    game.Tap("TaskBar/Collection/Card");
    game.WaitFor<CollectionPlay>();
}

void OpenLeague(GameDriver& game) {
    game.Tap(game.IsShown("NoLeague/Start") ? "NoLeague/Start" : "TaskBar/Foot/League");
    game.WaitFor<LeaguePlay>();
}

std::string TurnToPiece(GameDriver& game, int64_t musicCode) {
    const auto music = Music::GetMusic(musicCode);
    const bool isLeague = Program::Core::Present::CurrentPresentType().Is<LeaguePlay>();
    const int page = isLeague ? LeagueSchedule::CurrentSchedule()->QueryIndexByComposer(music->GetComposer())
                              : music->GetComposer()->Index();

    game.Tap(Engine::Format(isLeague ? "Menu/Tab{0}" : "Strip/{0}/Portrait", page));
    return Engine::Format("Cards/{0}/Musics/{1}", page, music->CollectableIndex());
}

void OpenPiece(GameDriver& game, int64_t musicCode) {
    game.Tap(TurnToPiece(game, musicCode) + "/Piece");
    game.WaitUntilShown("Detail/Play");
}

int64_t RotationPiece(int page) {
    return LeagueSchedule::CurrentSchedule()->GetComposerAtIndex(page)->GetRotationMusic()->Code();
}

void PassMidnight(GameDriver& game) {
    game.Server().AdvanceClock(13h);
    Program::Model::Service::NetTime::Resync({}, 10);
}

}  // namespace Testing
