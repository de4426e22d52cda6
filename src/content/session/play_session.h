#pragma once

#include <memory>
#include <string>

#include "content/game/game.h"
#include "content/music/music.h"
#include "content/session/game_items.h"
#include "core/analytics/analyst.h"
#include "net/api/endpoint.h"
#include "net/entities/session_entities.h"

namespace Program::Model::Service::Content {

class Tour;

/// One play against the game server, as far as the collection, the tour and the league agree: the checks, the charges
/// of an accepted start, and the results of an accepted completion. Each mode's service state derives from it.
///
/// A reply that arrives after the service has closed is dropped.
class PlaySession : public Core::ISingleton, public std::enable_shared_from_this<PlaySession> {
public:
    using Callback = Engine::Delegate<void(PlayOutcome)>;

    /// What the player has chosen. Whatever is missing is null.
    struct Play {
        Engine::Shared<Music> music;
        Engine::Shared<Music::Pattern> pattern;
        GameItems items;
        Engine::Shared<Tour> tour = nullptr;

        static Play Of(const Engine::Shared<Music>& music, PatternType type, GameItems items);
    };

    bool IsStarted() const { return session_ != nullptr; }

    /// The chart being played; null while another mode is selected.
    Engine::Shared<Music::Pattern> GetPattern() const;

    void Start(const Play& play, const Callback& callback);
    /// Keeps the session when it fails, and leaves the codes that the last caller handles as they are.
    void Complete(const Callback& callback);

protected:
    using Analyst = Implement::Analyst;
    using Session = Engine::Shared<Domain::Entity::SessionPlay>;
    using Reply = Api::Http::Callback<Session>;

    /// What a completion tells the server.
    struct Report {
        int64_t sessionId = 0;
        int miss = 0, tier1 = 0, tier2 = 0, tier3 = 0, tier4 = 0;
        int maxCombo = 0;
        int speed = 0;
        int fadeCondition = 0;
    };

    PlaySession(GameModeType mode, Analyst::SpentSourceType ticketUse) : mode_(mode), ticketUse_(ticketUse) {}

    static bool IsUnlocked(const Music::Pattern& pattern);

    /// Whether the chart exists and is open to the player.
    virtual PlayOutcome CheckChart(const Play& play) const = 0;
    /// Asked once the piano and the ticket are known to be there.
    virtual PlayOutcome CheckSchedule(const Play& /*play*/) const { return PlayOutcome::Ok; }
    /// What analytics calls the stage.
    virtual std::string TagOf(const Play& /*play*/) const { return {}; }

    /// Makes the play the game's selection, and builds its stage.
    virtual void Select(const Play& play);
    /// Also names the refusals that the mode handles itself.
    virtual void SendStart(const Play& play, const GameItemOrder& order, Reply reply) = 0;
    virtual PlayOutcome ToRefusal(Domain::Code::ApiCode code) const;

    virtual void SendComplete(const Report& report, Reply reply) = 0;
    /// Takes what is the mode's own from the answer, once the stage result and the records are up to date.
    virtual Analyst::MissionState OnCompleted(const Session& /*answer*/) { return Analyst::MissionState::None; }

private:
    PlayOutcome Check(const Play& play) const;
    Engine::Shared<Analyst::GameData> Describe(const Play& play) const;
    void ApplyStart(const Play& play, const Session& answer);

    PlayOutcome CheckCompletion() const;
    Report MakeReport() const;
    void ApplyCompletion(const Session& answer);

    const GameModeType mode_;
    const Analyst::SpentSourceType ticketUse_;
    Session session_;
    Engine::Shared<Analyst::GameData> analystGameData_;  ///< Of the last play that was tried.
};

}  // namespace Program::Model::Service::Content
