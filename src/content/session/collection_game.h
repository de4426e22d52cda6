#pragma once

#include "account/store/store.h"
#include "content/music/music.h"
#include "content/session/game_items.h"

namespace Program::Model::Service::Content {

/// Runs one play of an unlocked chart against the game server. A callback may be empty; it is not called for a reply
/// that arrives after the service has closed.
class CollectionGame : public Core::ContentsSingleton<CollectionGame> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class PlayResult {
        Ok,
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

    /// Reports `Game::StageResult` and completes it from the answer. After a failure it can be called again.
    /// `sandbox` changes nothing.
    static void Complete(bool sandbox, Callback callback);

    /// The shop's two items that are offered before a play; null when none is configured.
    static Engine::Shared<Store::GameItemProduct> GameItemProduct1();
    static Engine::Shared<Store::GameItemProduct> GameItemProduct2();
};

}  // namespace Program::Model::Service::Content
