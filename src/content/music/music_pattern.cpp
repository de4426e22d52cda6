/*
 * Wraps one sheet row as a chart and works out its file path and whether its difficulty is shown
 * as a number. These live in a block that a linked copy points to as well, so Hard and Master read
 * the same row and the same file. What differs between them, the type, category and ranking flag,
 * is kept in each object. Disposing the source empties the block for both.
 */
#include "content/music/music_pattern.h"

#include "content/music/music.h"
#include "core/storage/app_storage.h"
#include "foundation/system/ignore_errors.h"
#include "net/cdn/www_path.h"
#include "net/contents/asset.h"
#include "net/records/music_data.h"

namespace Program::Model::Service::Content {

using Domain::Asset::PatternData;
using Engine::Shared;
using Ext::Quelt3D::Cdn::WWWFile;

MusicPattern::MusicPattern(const Shared<Music>& music, Shared<PatternData> row, LevelRange shown)
    : shared_(Engine::MakeShared<SharedData>()) {
    shared_->music = music;
    shared_->assetModel = std::move(row);
    // Difficult reads the row, so the row must be stored first. With a range of 1 to 9, a
    // difficulty of 9 is shown and 10 is unknown.
    shared_->unknownDifficult = Difficult() < shown.min || Difficult() > shown.max;
    if (Code() < 0) return;

    shared_->path =
        WWWFile::Path::From(Core::AppStorage::ToBinaryPath(Row().url, Music::Dirname(), std::to_string(Code())));
    Asset::AddDownloadPath(shared_->path);
}

MusicPattern::MusicPattern(const MusicPattern& source, PatternType type)
    : enableRanking_(false),
      shared_(source.shared_),
      linked_(true),
      category_(ToCategory(type)),
      customPatternType_(type) {}

// Only a Hard code can become Master: 12342 with the Master category gives Master, while 12341
// stays Normal.
PatternType MusicPattern::ToType(int64_t code, Category category) {
    const PatternType type = ToTypeByCode(code);
    return type == PatternType::Hard && category == Category::Master ? PatternType::Master : type;
}

PatternType MusicPattern::ToTypeByCode(int64_t code) {
    // The remainder of a negative number is negative in C++, so a placeholder's -1 falls to the
    // default, Easy.
    switch (code % 10) {
        case 1: return PatternType::Normal;
        case 2: return PatternType::Hard;
        default: return PatternType::Easy;
    }
}

MusicPattern::Category MusicPattern::ToCategory(PatternType patternType) {
    return patternType == PatternType::Master ? Category::Master : Category::Basic;
}

int64_t MusicPattern::Code() const {
    return Row().code;
}

int MusicPattern::Index() const {
    return Row().index;
}

PatternType MusicPattern::Type() const {
    // The shared row describes the source chart, so a linked copy has to answer with its own type.
    return linked_ ? customPatternType_ : static_cast<PatternType>(Row().patternType);
}

int MusicPattern::Difficult() const {
    return Row().difficult;
}

int MusicPattern::NoteCount() const {
    return Row().totalCount;
}

int MusicPattern::CollectionBaseGameMoney() const {
    return Row().collectionBaseGold;
}

int MusicPattern::CollectionStarBonus() const {
    return Row().collectionStarBonus;
}

bool MusicPattern::IsRotation() const {
    return GetMusic()->IsRotation();
}

void MusicPattern::Dispose() {
    // Only the source may empty the shared block; a linked copy merely lets go, which leaves the
    // source usable. The null test makes a second call harmless.
    if (shared_ && !linked_) *shared_ = {};
    shared_ = nullptr;
}

void MusicPattern::JsonFields(Engine::JsonTable& table) {
    table.Getter("Code", [this] { return Code(); })
        .Getter("Type", [this] { return Type(); })
        .Getter("Difficult", [this] { return Difficult(); })
        .Getter("UnknownDifficult", [this] { return UnknownDifficult(); })
        .Getter("NoteCount", [this] { return NoteCount(); })
        .Getter("Path", [this] { return Path(); });
    table("Category", category_)("EnableRanking", enableRanking_)("Linked", linked_);
}

std::string MusicPattern::ToString() const {
    return IgnoreErrors::ToString(*this);
}

const PatternData& MusicPattern::Row() const {
    return *shared_->assetModel;
}

}  // namespace Program::Model::Service::Content
