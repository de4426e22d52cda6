#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "net/cdn/www_path.h"
#include "net/records/item_data.h"
#include "net/records/piano_data.h"
#include "platform/runtime/math.h"

namespace Program::Model::Service::Content {

class AchieveCondition;
class PianoLevel;

/// A collectable skin for the play field, with its bonuses; statically, the catalogue of them.
/// What the player owns is a PianoItem.
class Piano : public Core::ContentsSingleton<Piano> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Path = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;
    using AdvantageType = Domain::Type::AdvantageType;

    /// A bonus, which grows with the piano's level.
    class Option {
    public:
        Option(AdvantageType type, int defaultValue) : type_(type), defaultValue_(defaultValue) {}

        AdvantageType Type() const { return type_; }
        int DefaultValue() const { return defaultValue_; }

        /// The default value alone when there is no such level.
        int GetValue(int64_t levelValue) const;
        int GetValue(const Engine::Shared<PianoLevel>& level) const;

        std::string Label() const;
        /// The text that shows a value of this kind in its `{0}`.
        static std::string GetFormat(AdvantageType type);

    private:
        AdvantageType type_;
        int defaultValue_;
    };

    // The catalogue. A look-up gives null when there is no such piano.

    static std::string Dirname();
    static int Count();
    /// In the order of the sheet's rows.
    static std::vector<Engine::Shared<Piano>> Pianos();
    static Engine::Shared<Piano> GetPiano(int64_t code);
    static Engine::Shared<Piano> GetPianoAtIndex(int index);

    /// Counts the pianos that pass every filter whose flag is set. Only an owned piano has a grade.
    static int QueryCount(bool checkOwn, bool own, bool checkGrade, Domain::Type::PianoGradeType grade,
                          bool checkCategory, Domain::Type::PianoCategoryType category);

    // One piano.

    /// Asks for its pictures to be downloaded.
    explicit Piano(Engine::Shared<Domain::Asset::PianoData> row);

    int64_t Code() const { return assetModel_->code; }
    /// The position in the catalogue, from 0.
    int Index() const { return index_; }
    std::string Name() const;
    bool Hidden() const { return assetModel_->isHidden; }
    Domain::Type::PianoCategoryType CategoryType() const;
    const std::string& Link() const { return assetModel_->link; }
    /// Null when the item sheet lacks it.
    const Engine::Shared<Domain::Asset::ItemData>& ItemData() const { return itemData_; }
    const Engine::Shared<Domain::Asset::PianoData>& UnsafeRawAccess() const { return assetModel_; }

    const Path& BackPath() const { return backPath_; }
    const Path& SmallBackPath() const { return smallBackPath_; }
    const Path& BodyPath() const { return bodyPath_; }
    const Path& SidePath() const { return sidePath_; }
    const Path& IconPath() const { return iconPath_; }
    Engine::Color32 BodyColor() const { return bodyColor_; }

    int GetOptionCount() const { return static_cast<int>(options_.size()); }
    /// Null out of range, as is GetAchieveCond.
    Engine::Shared<Option> GetOption(int index) const;

    int GetAchieveCondCount() const { return static_cast<int>(achieveConds_.size()); }
    Engine::Shared<AchieveCondition> GetAchieveCond(int index) const;
    bool IsAchievable() const { return !achieveConds_.empty(); }
    bool IsAchieved() const;
    /// The mean of the conditions' progress; 0 without any.
    float GetAchieveProgress() const;
    std::string GetAchieveName() const;
    std::string GetAchieveDescription() const;
    std::string GetHiddenDescription() const;
    Domain::Type::AchieveIconType GetAchieveIconType() const;

    void Dispose();
    std::string ToString() const;

private:
    Path AddPicture(const std::string& url, int slot) const;
    void SetOption(AdvantageType type, int defaultValue);
    void AddAchieveCond(std::optional<Domain::Type::AchieveType> type, std::optional<Ext::Calculator::Operator> oper,
                        std::optional<int> target);

    Engine::Shared<Domain::Asset::PianoData> assetModel_;
    Engine::Shared<Domain::Asset::ItemData> itemData_;
    int index_ = 0;
    Path backPath_, bodyPath_, sidePath_, iconPath_, smallBackPath_;
    Engine::Color32 bodyColor_;
    std::vector<Engine::Shared<Option>> options_;
    std::vector<Engine::Shared<AchieveCondition>> achieveConds_;
};

}  // namespace Program::Model::Service::Content
