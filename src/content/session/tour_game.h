#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/music/music.h"
#include "content/session/game_items.h"

namespace Program::Model::Service::Content {

class Tour;

/// Runs one play of a tour stage against the game server. A callback may be empty; it is not called for a reply that
/// arrives after the service has closed.
class TourGame : public Core::ContentsSingleton<TourGame> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class PlayResult {
        Ok,
        TwinClear,
        NotEnoughTicket,
        NotEnoughGameMoney,
        NotEnoughCash,
        LockedTour,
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

    /// Makes it the selected stage and, once the server agrees, pays for the play and its items.
    static void Start(const Engine::Shared<Tour>& tour, const GameItems& gameItems, Callback callback);

    /// Reports `Game::StageResult`, completes it from the answer, and after a clear moves the stage lists on. After a
    /// failure it can be called again. `sandbox` changes nothing.
    static void Complete(bool sandbox, Callback callback);

    /// The chart being played; null outside the tour.
    static Engine::Shared<Music::Pattern> GetPattern();

    /// The difficulties at which clearing this chart would clear its stage for the first time: its own, and below
    /// Master the easier ones. Easiest first.
    static std::vector<PatternType> MakeUnlockPatternList(const Engine::Shared<Music::Pattern>& pattern);
    static std::vector<PatternType> ClearPatternList() { return MakeUnlockPatternList(GetPattern()); }

    /// Such as "Technical.12"; empty for a value that is no difficulty.
    static std::string GetStageName(PatternType patternType, int64_t code);
};

}  // namespace Program::Model::Service::Content
