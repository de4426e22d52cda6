/*
 * Gives access to the parts of a finished stage by index and prints them for logs; a piece is
 * reached through the chart of its step.
 */
#include "content/stage/stage.h"

#include "content/music/music.h"
#include "foundation/containers/array_extension.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

using Engine::Shared;
using Ext::Collection::ArrayExtension;

std::string Stage::Mission::ToString() const {
    return Engine::Format("{0} {1}", type_, value_);
}

Shared<Stage::LeaguePlayer> Stage::LeaguePlayers::Item(int index) const {
    return ArrayExtension::GetAtSafe(leaguePlayers_, index);
}

Shared<Stage::LeaguePlayer> Stage::LeaguePlayers::Mine() const {
    // The predicate is a member function, which the algorithm invokes through each shared pointer.
    // `end()` below is this class's own, so both iterators belong to the same list.
    const auto mine = std::ranges::find_if(leaguePlayers_, &LeaguePlayer::IsMe);
    return mine == end() ? nullptr : *mine;
}

Shared<MusicPattern> Stage::GetPattern(int step) const {
    // Out of range this reads the null pattern of an empty PlayInfo, which is how IsValid
    // recognises a stage without steps.
    return ArrayExtension::GetAtSafe(parts_.playInfos, step).pattern;
}

Shared<Music> Stage::GetMusic(int step) const {
    const auto pattern = GetPattern(step);
    return pattern ? pattern->GetMusic() : nullptr;
}

Shared<PianoItem> Stage::GetPiano(int pianoIndex) const {
    return ArrayExtension::GetAtSafe(parts_.pianos, pianoIndex);
}

std::string Stage::ToString() const {
    std::string text = Engine::Format("STEP_COUNT:{0},\n------------ STEPS ------------\n", StepCount());
    for (int step = 0; step < StepCount(); ++step) {
        text += Engine::Format("{0}.\n{1}\n", step, GetPattern(step));
        // A step without a chart has no piece either, so its text line is left out.
        if (const auto music = GetMusic(step)) text += music->ToString() + "\n";
    }
    return text + Engine::Format("--------------------------------\nMISSION:{0}\nMISS_LIMIT:{1}\n", GetMission(),
                                 GetMissLimitValue());
}

}  // namespace Program::Model::Service::Content
