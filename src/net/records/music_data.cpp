/*
 * Binds the rows of pieces, charts and score bonuses to their JSON keys. A piece names its charts
 * by code and a chart names its piece through "m", so the two kinds of row refer to each other.
 */
#include "net/records/music_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void MusicData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("tt", title);
    table("ltt", largeTitle);
    table("ttt", tagTitle);
    table("tltt", twoLinesTitle);
    table("cps", composerId);
    // The numbers do not follow the difficulty: 1 is Normal, 2 is Hard and 3 is Easy.
    table("pty1", normalPatternId);
    table("pty2", hardPatternId);
    table("pty3", easyPatternId);
    table("a", audio);
    table("ps", previewStart);
    table("pe", previewEnd);
    table("pfi", previewFI);
    table("pfo", previewFO);
    table("pnt", previewNextTerm);
    // The menu music keys mirror the preview keys above, with "b" in place of "p".
    table("bs", bgmStart);
    table("be", bgmEnd);
    table("bfi", bgmFI);
    table("bfo", bgmFO);
    table("bnt", bgmNextTerm);
    table("ubg", useBgm);
    table("h", isHidden);
    // Despite its "p", this key is the playback time and not part of the preview group.
    table("pbt", playbackTime);
    table("fpt", firstPlaybackTime);
    table("spt", secondPlaybackTime);
}

void PatternData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("u", url);
    table("m", musicId);
    // A type here, whereas "pty1" to "pty3" in MusicData hold chart codes.
    table("pty", patternType);
    table("d", difficult);
    table("cbg", collectionBaseGold);
    table("csb", collectionStarBonus);
    table("itty", itemTierType);
    table("tc", totalCount);
}

void ScoreBonusData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("t", type);
    table("v", value);
    table("b", bonusScore);
}

}  // namespace Program::Model::Domain::Asset
