/*
 * Reports a perfect play of each scheduled composer's Hard chart straight to the league service,
 * without playing it. The requests run one after another, each awaited by stepping the game.
 */
#include "support/models/league_plays.h"

#include "content/composers/composer.h"
#include "content/league/league_schedule.h"
#include "net/api/league.h"

using namespace Program::Model::Service;
using namespace Program::Model::Service::Content;

namespace Testing {

void ReportPerfectLeaguePlays(Driver& game, TestServer& server) {
    // The flag is shared with the callbacks, so a reply that comes after a timed-out wait still
    // has somewhere to write.
    const auto answered = Engine::MakeShared<bool>(false);
    const auto answer = [answered](auto&&...) { *answered = true; };
    // Reading the flag also clears it, ready for the next reply.
    const auto await = [&] { game.WaitUntil([&] { return std::exchange(*answered, false); }, 10s, "a league reply"); };

    Music::UpdateRotationStatus(answer);
    await();

    const auto schedule = LeagueSchedule::CurrentSchedule();
    for (int index = 0; index < schedule->ComposerCount(); ++index) {
        const auto music = schedule->GetComposerAtIndex(index)->GetRotationMusic();
        const int64_t chart = music->Item(Program::Model::Domain::Type::PatternType::Hard)->Code();

        // Only the reply to `complete` sets the flag, so one wait covers both requests.
        Api::Http::League::start(chart, {}, {}, [answer, notes = server.NoteCount(chart)](auto&, const auto& session) {
            Api::Http::League::complete(session->objectId, 0, 0, 0, 0, notes, notes, /*speed=*/1, 0, answer);
        });
        await();
    }
}

}  // namespace Testing
