/*
 * Defines the storage behind Game and GameTuning: configured values that stay fixed, preferences
 * that outlive a run, and the state of the current play. One _Singleton owns all three, and the
 * static methods of both classes reach their data through it.
 */
#pragma once

#include "content/game/game.h"
#include "toolkit/engine/cached_value.h"

// For Game's own source files.
namespace Program::Model::Service::Content {

/// The values that come from the configuration, which is read once, when the service opens.
struct GameTuning::Tables {
    // The limits and both defaults count in steps; range.unit is the length of one step in
    // seconds.
    struct Offset {
        SyncData range;
        int defaultStable = 0, defaultUnstable = 0;
    };

    static Tables Read();

    double dangerRate = 0;
    double missSfxWait = 0;
    double musicStutterVol = 0, musicStutterDown = 0, musicStutterUpDelay = 0, musicStutterUp = 0;

    std::array<double, 3> audioSyncDeltaTime{};
    int audioSyncPriorityResetCount = 0;
    int audioSyncMissingLimit = 0;
    double audioSyncRelax = 0;
    int audioSyncRelaxCount = 0;
    double medleyCrossfadeTiming = 0;

    double composerStatBonusRate = 0, composerStatViewBonusScoreRate = 0, composerStatViewBonusGoldRate = 0;

    Offset touchSync, musicSync;
    int touchSyncCondSuccessfullyCount = 0;
    double touchSyncCondLimitDistance = 0;

    int optimizeNumOfCallGC = 0;
    uint64_t optimizeWaitMs = 0;
};

class Game::_Singleton : public ISingleton {
public:
    using CachedInteger = Ext::Quelt3D::CachedInteger;

    // Filled while the singleton is being constructed and const from then on, so the references
    // that GameTuning hands out keep their values for as long as the singleton lives.
    const Tables tables = Tables::Read();

    // Earlier runs have stored their values under these keys.
    CachedInteger mode{"erbt90856y", 0};
    // Text, because the id has 64 bits and the other preferences hold an int.
    Ext::Quelt3D::CachedString lastGameSessionId{"dsjwet4g90u"};
    CachedInteger composerIndex{"fdgnji03q46b980", 1};
    CachedInteger musicCode{"gfgftrydj5", -1};
    CachedInteger tourCode{"ji23jjads", -1};
    CachedInteger patternType{"esw5g4564", 0};
    CachedInteger speed{"xzdfgnhjerwfgi", 1};
    CachedInteger noteVisibleOption{"ghopdfgo", 0};
    CachedInteger screenSizeOption{"dcvbjdfgnnjodfgk", -1};
    // Both sync steps are relative to the configured default offset, so 0 means that default and
    // not an offset of zero.
    CachedInteger touchSyncOption{"cnjdfkljp325fbirfg", 0};
    CachedInteger musicSyncOption{"cxv4539njwfklerfg", 0};

    // The shared pointers from here on start as null, and replacing one releases only the
    // singleton's share in the old object.
    Engine::Shared<Stage> stage;
    std::vector<ExtraMusicData> extraMusicDatas;
    Engine::Shared<RankingGroup> shortRankingGroup, rankingGroup;
    int shield = 0;
    int increaseEnergy = 0;
    std::string syncSeqUri, syncAudioUri;

    Engine::Shared<PrevResult> stagePrevResult;
    Engine::Shared<Result> stageResult;
    Engine::Shared<ExpResult> stageExpResult;
    Engine::Shared<GoldResult> stageGoldResult;
    Engine::Shared<ScoreBonusResult> stageScoreBonusResult;
};

}  // namespace Program::Model::Service::Content
