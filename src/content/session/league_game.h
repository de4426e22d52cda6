#pragma once

#include "content/music/music.h"
#include "content/session/game_items.h"

namespace Program::Model::Service::Content {

/// Runs one league play against the game server: a chart, unlocked or in rotation, by one of today's composers.
/// A callback may be empty; it is not called for a reply that arrives after the service has closed.
class LeagueGame : public Core::ContentsSingleton<LeagueGame> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class PlayResult {
        Ok,
        NotLeagueMusic,
        NotEnoughTicket,
        NotEnoughGameMoney,
        NotEnoughCash,
        LockedPattern,
        Except,
        NotLoggedInExcept,
        NullReferenceMusicExcept,
        NullReferencePianoExcept,
        NullReferenceStageExcept,
        NullReferencePatternExcept,
        NullReferenceSessionExcept,
        NullReferenceResultExcept,
        InvalidGameItemExcept,
    };
    using Callback = Engine::Delegate<void(PlayResult)>;

    static bool IsStarted();

    /// Makes it the selected chart and, once the server agrees, pays for the play and its items.
    static void Start(const Engine::Shared<Music>& music, PatternType patternType, const GameItems& gameItems,
                      Callback callback);

    /// Drops the cached league ranking, then reports `Game::StageResult` and completes it from the answer. After a
    /// failure it can be called again. `sandbox` changes nothing.
    static void Complete(bool sandbox, Callback callback);

    /// The chart being played; null outside the league.
    static Engine::Shared<Music::Pattern> GetPattern();
};

}  // namespace Program::Model::Service::Content
