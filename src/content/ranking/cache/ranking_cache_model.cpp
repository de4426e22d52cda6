/*
 * Lays out rankings and leagues as CSV lines. Each layout is one template that names its fields in
 * order, and the same template serves both writing and reading, so a changed order also changes
 * how existing files are read. When reading, the header must come before the rows, because it
 * tells a ranking which type of row to create.
 */
#include "content/ranking/cache/ranking_cache_model.h"

#include "content/ranking/cache/csv_fields.h"

namespace Program::Model::Service::Content {

using namespace Domain::Entity;
using CsvText::CsvRow;
using Engine::MakeShared;
using Engine::Shared;

namespace {

// The layouts of the lines. `fields` is a CsvFieldWriter or a CsvFieldReader.

void HeaderEnd(auto& fields, auto& model) {
    fields(model.expiredAt, model.key, model.listCount, model.startIndex, model.cacheCount);
    fields.Blank(2);
}

void RankingHeader(auto& fields, auto& model) {
    fields(model.userObjectId, model.contentType, model.myRank, model.count, model.patternId, model.packId,
           model.patternType);
    HeaderEnd(fields, model);
}

void LeagueHeader(auto& fields, auto& model) {
    // The group must exist by now, even when reading, so ReadHeader creates an empty one before it
    // applies this layout.
    LeagueGroup& group = *model.entity;
    fields(model.lowestUserObjectId, group.objectId, group.owner, group.tier, group.variance, group.count, group.endAt,
           model.userObjectId);
    HeaderEnd(fields, model);
}

void Profile(auto& fields, Shared<UserPublicData>& data) {
    // A row may lack a profile. An empty one keeps the number of fields the same and gives a
    // reader somewhere to put the values. When writing, the row itself keeps the new profile.
    if (!data) data = MakeShared<UserPublicData>();
    fields(data->nickname, data->pianoId, data->pianoLevel, data->level);
}

void RankingLine(auto& fields, const Shared<RankingEntity>& row) {
    fields(row->owner, row->score, row->accuracy);
    fields.Digit(row->isMaster);
    fields(row->updatedAt);
    Profile(fields, row->publicData);

    // The type of the row object decides the last field. A reader gets the right type from NewRow,
    // so the object must be created before this layout runs.
    if (const auto musicRow = row.As<ScoreRanking>()) {
        fields(musicRow->patternId);
    } else {
        fields(row.As<TourRanking>()->patternType);
    }
}

void LeagueLine(auto& fields, LeagueStatus& member) {
    fields(member.objectId, member.owner, member.tier, member.nextTier, member.leagueId);
    fields(member.musicId1, member.score1, member.musicId2, member.score2, member.musicId3, member.score3);
    fields(member.marbleId1, member.marbleAchieve1, member.marbleId2, member.marbleAchieve2);
    fields(member.marbleId3, member.marbleAchieve3, member.bonusMarbleId, member.bonusMarbleAchieve);
    fields(member.totalScore, member.updatedAt, member.rewardProvide);
    Profile(fields, member.publicData);
    fields(member.isGhost);
}

// Depends on the contentType that ReadHeader has filled in; before that, it is the default, Music.
Shared<RankingEntity> NewRow(RankingContentType contentType) {
    if (contentType == RankingContentType::Total) return MakeShared<TourRanking>();
    return MakeShared<ScoreRanking>();
}

}  // namespace

CsvRow RankingCacheModel::WriteHeader() const {
    CsvFieldWriter fields;
    RankingHeader(fields, *this);
    return fields.row;
}

CsvRow RankingCacheModel::WriteEntity(int index) const {
    CsvFieldWriter fields;
    // An index outside the list throws, so a model with fewer rows than its header claims cannot
    // be written in full.
    RankingLine(fields, entities.at(index));
    return fields.row;
}

void RankingCacheModel::ReadHeader(const CsvRow& row) {
    CsvFieldReader fields(row);
    RankingHeader(fields, *this);
}

void RankingCacheModel::ReadEntity(const CsvRow& row) {
    CsvFieldReader fields(row);
    // The row joins the list before its fields are read, so if one of them throws, a partly filled
    // row stays at the end.
    RankingLine(fields, entities.emplace_back(NewRow(contentType)));
}

CsvRow RankingCacheLeagueModel::WriteHeader() const {
    CsvFieldWriter fields;
    LeagueHeader(fields, *this);
    return fields.row;
}

CsvRow RankingCacheLeagueModel::WriteEntity(int index) const {
    CsvFieldWriter fields;
    LeagueLine(fields, *entities.at(index));
    return fields.row;
}

void RankingCacheLeagueModel::ReadHeader(const CsvRow& row) {
    CsvFieldReader fields(row);
    entity = MakeShared<LeagueGroup>();
    LeagueHeader(fields, *this);
}

void RankingCacheLeagueModel::ReadEntity(const CsvRow& row) {
    CsvFieldReader fields(row);
    LeagueLine(fields, *entities.emplace_back(MakeShared<LeagueStatus>()));
}

}  // namespace Program::Model::Service::Content
