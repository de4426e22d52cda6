#pragma once

#include <cstdint>
#include <string>

#include "net/records/asset_data.h"

namespace Program::Model::Domain::Asset {

/// Something that is listed by a title and a composer.
class IMusicallable {
public:
    virtual ~IMusicallable() = default;

    virtual int64_t Title() const = 0;
    virtual int64_t ComposerId() const = 0;
};

/// A piece of music. Its Master chart has no code: it is made from the Hard one.
struct MusicData : Base::OrderedAssetData<int64_t>, IMusicallable {
    int64_t title = 0;          ///< Locale id.
    int64_t largeTitle = 0;     ///< Locale id.
    int64_t tagTitle = 0;       ///< Locale id.
    int64_t twoLinesTitle = 0;  ///< Locale id.

    int64_t composerId = 0;       ///< Code of the `ComposerData`.
    int64_t normalPatternId = 0;  ///< Code of the Normal `PatternData`.
    int64_t hardPatternId = 0;    ///< Code of the Hard `PatternData`.
    int64_t easyPatternId = 0;    ///< Code of the Easy `PatternData`.
    std::string audio;            ///< CDN file.

    float previewStart = 0;     ///< Preview start, seconds.
    float previewEnd = 0;       ///< Preview end, seconds.
    float previewFI = 0;        ///< Preview fade-in length, seconds.
    float previewFO = 0;        ///< Preview fade-out length, seconds.
    float previewNextTerm = 0;  ///< Pause before the preview repeats, seconds.

    float bgmStart = 0;     ///< Start when the piece serves as menu music, seconds.
    float bgmEnd = 0;       ///< End as menu music, seconds.
    float bgmFI = 0;        ///< Fade-in as menu music, seconds.
    float bgmFO = 0;        ///< Fade-out as menu music, seconds.
    float bgmNextTerm = 0;  ///< Pause before repeating as menu music, seconds.
    uint8_t useBgm = 0;     ///< 1, and only 1, lets the piece serve as menu music.

    bool isHidden = false;  ///< Hidden from the catalogue.
    int64_t playbackTime = 0;
    int64_t firstPlaybackTime = 0;   ///< First play-time mark.
    int64_t secondPlaybackTime = 0;  ///< Second play-time mark.

    int64_t Title() const override { return title; }
    int64_t ComposerId() const override { return composerId; }

    void JsonFields(Engine::JsonTable& table) override;
};

/// One chart of a piece.
struct PatternData : Base::OrderedAssetData<int64_t> {
    std::string url;      ///< CDN file.
    int64_t musicId = 0;  ///< Code of the `MusicData`.
    int patternType = 0;  ///< A `PatternType`.
    int difficult = 0;
    int collectionBaseGold = 0;   ///< Base gold of a collection play.
    int collectionStarBonus = 0;  ///< Star bonus of a collection play.
    int itemTierType = 0;
    int totalCount = 0;  ///< Number of notes.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A step of a table of score bonuses.
struct ScoreBonusData : Base::AssetData<int64_t> {
    int type = 0;      ///< A `ScoreBonusType`, which names the table.
    double value = 0;  ///< The threshold of the step.
    int bonusScore = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset
