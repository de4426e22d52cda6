#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/music/music_pattern.h"
#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Domain::Asset {
struct MusicData;
}

namespace Program::Model::Service::Content {

class Composer;

/// A playable piece with its four charts; and, through its static members, the catalogue of all of them.
/// Every lookup gives null for what it does not find.
class Music : public Core::ContentsSingleton<Music> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Pattern = MusicPattern;
    using PatternList = std::vector<Engine::Shared<Pattern>>;
    using List = std::vector<Engine::Shared<Music>>;

    enum class UpdateResult { Ok, Except };

    /// An excerpt of the audio, in seconds.
    struct BgmInfo {
        float start = 0, end = 0;
        float fi = 0;        ///< The length of the fade-in.
        float fo = 0;        ///< When the fade-out begins, counted from `start`.
        float nextTerm = 0;  ///< The pause before whatever follows.
        bool use = false;
    };

    // The catalogue.

    /// The folder of the audio and chart files.
    static std::string Dirname();

    static int Count();
    static Engine::Shared<Music> GetMusic(int64_t code);

    /// These go by composer, and find nothing while the composer catalogue is closed. "Collectable" means not hidden.
    static List Musics();
    static List CollectableMusics();
    static Engine::Shared<Music> GetMusicAtIndex(int composerIndex, int index);
    static Engine::Shared<Music> GetMusicAtCollectableIndex(int composerIndex, int index);

    static Engine::Shared<Pattern> GetPattern(int64_t code, Pattern::Category category);
    static Engine::Shared<Pattern> GetPatternByType(int64_t code, PatternType type);
    static Engine::Shared<Pattern> GetPatternAtMusicCode(int64_t musicCode, PatternType type);

    /// The types in the order of display: Easy, Normal, Hard, Master. `n` is clamped.
    static PatternType GetPatternTypeByIterate(int n);

    /// In sheet order, the Master copies last.
    static PatternList Patterns();
    static PatternList CollectablePatterns();
    static PatternList GetPatterns(Pattern::Category category);
    static PatternList GetCollectablePatterns(Pattern::Category category);
    static PatternList GetPatternsByType(PatternType type);
    static PatternList GetCollectablePatternsByType(PatternType type);

    /// Asks the server which pieces are in rotation. A failure changes nothing.
    static void UpdateRotationStatus(Engine::Delegate<void(UpdateResult)> callback = {});

    // One piece.

    /// Asks for the audio and the charts to be downloaded. A chart that the sheet lacks gets a placeholder of code -1.
    static Engine::Shared<Music> Create(Engine::Shared<Domain::Asset::MusicData> row, Pattern::LevelRange shown);

    const Engine::Shared<Domain::Asset::MusicData>& UnsafeRawAccess() const { return assetModel_; }
    int64_t Code() const;
    int Index() const;
    bool IsHidden() const;

    std::string Title() const;
    std::string LargeTitle() const;
    std::string TagTitle() const;
    std::string TwoLinesTitle() const;

    Engine::Shared<Composer> GetComposer() const;
    /// Empty without a composer.
    std::string ComposerName() const;

    const Pattern::FilePath& AudioPath() const { return audioPath_; }
    BgmInfo GetPreview() const { return preview_; }
    BgmInfo GetBgm() const { return bgm_; }

    /// In seconds.
    double PlaybackTime() const;
    double FirstPlaybackTime() const;
    double SecondPlaybackTime() const;

    /// The tour pack that holds the piece; 0 until one of its stages has been made.
    int64_t PackId() const { return packId_; }
    void SetPackId(int64_t packId) { packId_ = packId; }

    /// The position among its composer's collectable pieces.
    int CollectableIndex() const { return collectableIndex_; }
    void SetCollectableIndex(int index) { collectableIndex_ = index; }

    bool IsRotation() const { return isRotation_; }

    Engine::Shared<Pattern> Item(PatternType type) const;
    /// Normal, Hard, Master, Easy.
    std::array<Engine::Shared<Pattern>, 4> IncludedPatterns() const;

    void Dispose();

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    Engine::Shared<Domain::Asset::MusicData> assetModel_;
    int collectableIndex_ = 0;
    Pattern::FilePath audioPath_;
    BgmInfo preview_, bgm_;
    int64_t packId_ = 0;
    bool isRotation_ = false;
    Engine::Shared<Pattern> patternEasy_, patternNormal_, patternHard_, patternMaster_;
};

}  // namespace Program::Model::Service::Content
