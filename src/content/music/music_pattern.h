#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/domain/play_types.h"
#include "net/cdn/www_file.h"
#include "platform/runtime/shared.h"

namespace Engine {
class JsonTable;
}

namespace Program::Model::Domain::Asset {
struct PatternData;
}

namespace Program::Model::Service::Content {

using Domain::Type::PatternType;

class Music;

/// One chart of a piece, known as `Music::Pattern`. The Master chart is a linked copy of the Hard one and has its code,
/// so it takes a code and a category, or a code and a type, to name a chart.
///
/// Once the catalogue has closed, whatever reads the sheet's row throws.
class MusicPattern {
public:
    using FilePath = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;

    enum class Category { Basic, Master, MaxNum };

    /// The difficulties that are shown as a number, both ends included.
    struct LevelRange {
        int min = 0, max = 0;
    };

    /// What a linked copy shares with its source.
    struct SharedData {
        std::weak_ptr<Music> music;
        Engine::Shared<Domain::Asset::PatternData> assetModel;
        bool unknownDifficult = false;
        FilePath path;
    };

    /// Asks for the chart file to be downloaded, unless the row is a placeholder with a negative code.
    MusicPattern(const Engine::Shared<Music>& music, Engine::Shared<Domain::Asset::PatternData> row, LevelRange shown);

    /// A linked copy, which has no ranking.
    MusicPattern(const MusicPattern& source, PatternType type);

    /// The last digit of a code tells the type: 1 Normal, 2 Hard (or Master), any other Easy.
    static PatternType ToType(int64_t code, Category category);
    static PatternType ToTypeByCode(int64_t code);
    static Category ToCategory(PatternType patternType);

    int64_t Code() const;
    int Index() const;
    PatternType Type() const;
    Category GetCategory() const { return category_; }
    bool EnableRanking() const { return enableRanking_; }
    bool Linked() const { return linked_; }

    int Difficult() const;
    /// Whether the difficulty lies outside the range that is shown.
    bool UnknownDifficult() const { return shared_->unknownDifficult; }
    int NoteCount() const;
    int CollectionBaseGameMoney() const;
    int CollectionStarBonus() const;

    /// The chart file; null for a placeholder.
    const FilePath& Path() const { return shared_->path; }
    Engine::Shared<Music> GetMusic() const { return shared_->music.lock(); }
    bool IsRotation() const;

    void Dispose();

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    const Domain::Asset::PatternData& Row() const;

    bool enableRanking_ = true;
    Engine::Shared<SharedData> shared_;
    bool linked_ = false;
    Category category_ = Category::Basic;
    PatternType customPatternType_ = PatternType::Normal;
};

}  // namespace Program::Model::Service::Content
