#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domain/play_types.h"
#include "core/domain/tour_types.h"
#include "core/singleton/singleton.h"

namespace Program::Model::Service::Content {

class Music;
class MusicPattern;
class PianoItem;

/// What one play plays: its charts and its piano, and a tour's conditions or a league's rivals. It never changes.
class Stage : public Core::ContentsSingleton<Stage> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class MissionType { Unknown = -1, Score, MaxCombo, Accuracy, Fade, Speed };

    class Mission {
    public:
        Mission(MissionType type, int value) : type_(type), value_(value) {}

        MissionType Type() const { return type_; }
        /// The number to reach, or for Fade and Speed the option that the play must use.
        int Value() const { return value_; }

        std::string ToString() const;

    private:
        MissionType type_;
        int value_;
    };

    class LeaguePlayer {
    public:
        LeaguePlayer(int64_t rank, int64_t score, bool isMe) : rank_(rank), score_(score), isMe_(isMe) {}

        /// From 1.
        int64_t Rank() const { return rank_; }
        int64_t Score() const { return score_; }
        bool IsMe() const { return isMe_; }

    private:
        int64_t rank_;
        int64_t score_;
        bool isMe_;
    };

    /// The player's group, in the league's order for the composer who is played.
    class LeaguePlayers {
    public:
        using List = std::vector<Engine::Shared<LeaguePlayer>>;

        explicit LeaguePlayers(List players) : leaguePlayers_(std::move(players)) {}

        int Count() const { return static_cast<int>(leaguePlayers_.size()); }
        /// Null out of range.
        Engine::Shared<LeaguePlayer> Item(int index) const;
        /// Null when the player is not among them.
        Engine::Shared<LeaguePlayer> Mine() const;

        auto begin() const { return leaguePlayers_.begin(); }
        auto end() const { return leaguePlayers_.end(); }

    private:
        List leaguePlayers_;
    };

    /// One step of the play.
    struct PlayInfo {
        Engine::Shared<MusicPattern> pattern;
    };

    struct Parts {
        std::string name;
        std::vector<PlayInfo> playInfos;
        std::vector<Engine::Shared<PianoItem>> pianos;
        bool isChallenge = false;
        bool isMoveNext = false;
        Engine::Shared<Mission> mission;
        int missLimit = 0;
        Engine::Shared<LeaguePlayers> leaguePlayers;
    };

    /// A new stage at the selected difficulty, with the equipped piano. `code` is that of a tour stage for TourPlay,
    /// and otherwise of a piece. An unknown one gives null, but in the collection a stage that is not valid.
    static Engine::Shared<Stage> GetStage(Domain::Type::GameModeType mode, int64_t code);
    static MissionType ToTourMissionType(Domain::Type::TourMissionType type);

    explicit Stage(Parts parts) : parts_(std::move(parts)) {}

    /// Such as "Normal.3"; empty outside the tour.
    const std::string& Name() const { return parts_.name; }
    bool IsValid() const { return GetPattern(0) != nullptr; }

    // The getters give null out of range.
    int StepCount() const { return static_cast<int>(parts_.playInfos.size()); }
    Engine::Shared<MusicPattern> GetPattern(int step) const;
    Engine::Shared<Music> GetMusic(int step) const;
    int PianoCount() const { return static_cast<int>(parts_.pianos.size()); }
    Engine::Shared<PianoItem> GetPiano(int pianoIndex) const;

    /// Whether it is a tour stage that was open and not yet cleared.
    bool IsChallenge() const { return parts_.isChallenge; }
    bool IsMoveNext() const { return parts_.isMoveNext; }

    const Engine::Shared<Mission>& GetMission() const { return parts_.mission; }
    bool HasMission() const { return parts_.mission != nullptr; }
    bool IsSpeedMission() const { return HasMission() && GetMission()->Type() == MissionType::Speed; }
    int GetSpeedMissionValue() const { return IsSpeedMission() ? GetMission()->Value() : 0; }
    bool IsFadeMission() const { return HasMission() && GetMission()->Type() == MissionType::Fade; }
    int GetFadeMissionValue() const { return IsFadeMission() ? GetMission()->Value() : 0; }
    /// 0 for no limit.
    int GetMissLimitValue() const { return parts_.missLimit; }

    /// Null outside the league.
    const Engine::Shared<LeaguePlayers>& GetLeaguePlayers() const { return parts_.leaguePlayers; }

    std::string ToString() const;

private:
    Parts parts_;
};

}  // namespace Program::Model::Service::Content
