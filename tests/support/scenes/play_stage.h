#pragma once

#include <string>
#include <vector>

#include "play/chart/game_sequencer.h"
#include "play/recorder/game_recorder.h"
#include "support/native/manual_mixer.h"
#include "support/scenes/stage.h"
#include "support/screens/auto_player.h"

namespace Testing {

/// The play field and its heads-up display with sound, but without the in-game screen: a play is set up with the
/// game's standard values and started by hand.
class PlayStage : public Stage {
public:
    using GamePlayer = Program::View::Content::Ingame::Play::GamePlayer;
    using GameRecorder = Program::View::Content::Ingame::Play::GameRecorder;
    using NoteVisibleOption = Program::View::Content::Ingame::Play::NoteVisibleOption;

    struct Piece {
        Program::View::Content::Ingame::Play::GameContext::Chart chart;
        Engine::Shared<Vrin::VrinAudio> music;
    };

    struct Options {
        int speed = 2;
        NoteVisibleOption visible = NoteVisibleOption::None;
    };

    explicit PlayStage(int screenWidth = 1280, int screenHeight = 720);
    ~PlayStage();

    /// One of the game's patterns, by its code.
    static Piece Published(int pattern, bool withMusic = true);

    /// A silent chart of `seconds`, whose ticks are milliseconds. Each line of `events` is "tick duration channel
    /// property".
    static Piece Written(std::string_view events, int seconds = 12);

    /// Opens a play of these steps with the windows of a Normal pattern.
    void Open(const std::vector<Piece>& steps, Options options);
    void Open(const std::vector<Piece>& steps) { Open(steps, {}); }

    /// Opens it and starts it at once.
    void Start(const std::vector<Piece>& steps, Options options);
    void Start(const std::vector<Piece>& steps) { Start(steps, {}); }

    /// Runs until the present step has reached that second, or the play is over.
    void PlayUntil(float seconds);
    void PlayToEnd();

    GamePlayer& Player() const { return *player_; }
    const GameRecorder& Record() const { return *recorder_; }

    int framesPerSecond = 60;

private:
    void Tune();

    ManualMixer mixer_;
    Engine::Ref<GamePlayer> player_;
    Engine::Shared<GameRecorder> recorder_ = Engine::MakeShared<GameRecorder>();
};

}  // namespace Testing
