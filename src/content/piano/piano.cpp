/*
 * Turns one row of the piano sheet into a piano and answers for its bonuses, earning conditions
 * and texts. The constructor gathers the row's numbered columns into two lists, options and
 * conditions, which the getters then index. Texts are looked up anew on each call. Whether the
 * piano is earned comes from its conditions, which compare with the values last measured by
 * AchieveCondition.
 */
#include "content/piano/piano.h"

#include <algorithm>

#include "content/piano/achieve_condition.h"
#include "content/piano/piano_level.h"
#include "content/preloaded_image.h"
#include "content/settings/locale.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "toolkit/engine/color_codes.h"

namespace Program::Model::Service::Content {

using Engine::Shared;
using Ext::Collection::ArrayExtension;

// An option.

int Piano::Option::GetValue(int64_t levelValue) const {
    return GetValue(PianoLevel::GetLevel(levelValue));
}

int Piano::Option::GetValue(const Shared<PianoLevel>& level) const {
    // With a default of 5 and a level that adds 3 the bonus is 8; with a null level it stays 5.
    return defaultValue_ + (level ? level->GetAddedValue(type_) : 0);
}

std::string Piano::Option::Label() const {
    switch (type_) {
        case AdvantageType::ScoreBonus: return Locale::Get(16000001, "TYPE1 BONUS");
        case AdvantageType::GoldBonus: return Locale::Get(16000002, "TYPE2 BONUS");
        case AdvantageType::ExpBonus: return Locale::Get(16000003, "TYPE3 BONUS");
        case AdvantageType::EnergyBonus: return Locale::Get(16000004, "TYPE4 BONUS");
        case AdvantageType::AutoShield: return Locale::Get(16000005, "TYPE5 BONUS");
    }
    // Reached only by a value outside the enumerators above, which then has no label.
    return {};
}

std::string Piano::Option::GetFormat(AdvantageType type) {
    switch (type) {
        case AdvantageType::ScoreBonus: return Locale::Get(16000101, "+{0} SCORE_");
        case AdvantageType::GoldBonus: return Locale::Get(16000102, "+{0} MONEY_");
        case AdvantageType::ExpBonus: return Locale::Get(16000103, "+{0} EXP_");
        case AdvantageType::EnergyBonus: return Locale::Get(16000104, "+{0} HP_");
        case AdvantageType::AutoShield: return Locale::Get(16000105, "+{0} SHIELD_");
    }
    // An unknown type still shows its bare number.
    return "{0}";
}

// A piano.

Piano::Piano(Shared<Domain::Asset::PianoData> row)
    : assetModel_(row),
      itemData_(MVC::Model<int64_t, Domain::Asset::ItemData>::Get(row->item)),
      backPath_(AddPicture(row->bgImage, 0)),
      bodyPath_(AddPicture(row->trackImage, 1)),
      sidePath_(AddPicture(row->sideImage, 2)),
      iconPath_(AddPicture(row->iconImage, 3)),
      smallBackPath_(AddPicture(row->smallBgImage, 4)),
      bodyColor_(Ext::Quelt3D::QueltExtension::ToColor24(row->trackColor)) {
    // The first option is required and the second optional, so a piano has one or two. A second
    // type without a default starts from 0.
    SetOption(row->option1, row->optionDefault1);
    if (row->option2) SetOption(*row->option2, row->optionDefault2.value_or(0));

    // Columns without a type leave no gap: a row that fills only the first and third ends up with
    // conditions 0 and 1.
    AddAchieveCond(row->achieveType1, row->achieveOper1, row->achieveValue1);
    AddAchieveCond(row->achieveType2, row->achieveOper2, row->achieveValue2);
    AddAchieveCond(row->achieveType3, row->achieveOper3, row->achieveValue3);
}

Piano::Path Piano::AddPicture(const std::string& url, int slot) const {
    // The slot keeps the pictures of one piano apart: the icon of piano 12 is named "12.3". Code()
    // reads the row, so `assetModel_` has to stay declared ahead of the paths, as members are
    // initialised in the order of their declaration.
    return PreloadedImage(url, Dirname(), Engine::Format("{0}.{1}", Code(), slot));
}

void Piano::SetOption(AdvantageType type, int defaultValue) {
    options_.push_back(Engine::MakeShared<Option>(type, defaultValue));
}

void Piano::AddAchieveCond(std::optional<Domain::Type::AchieveType> type, std::optional<Ext::Calculator::Operator> oper,
                           std::optional<int> target) {
    if (!type) return;

    // Without an operator the condition asks for at least the target, and without a target it
    // compares with 0.
    achieveConds_.push_back(Engine::MakeShared<AchieveCondition>(
        *type, oper.value_or(Ext::Calculator::Operator::GreatorOrEqual), target.value_or(0)));
}

std::string Piano::Name() const {
    return Locale::Get(assetModel_->name);
}

Domain::Type::PianoCategoryType Piano::CategoryType() const {
    return static_cast<Domain::Type::PianoCategoryType>(assetModel_->type);
}

Shared<Piano::Option> Piano::GetOption(int index) const {
    return ArrayExtension::GetAtSafe(options_, index);
}

Shared<AchieveCondition> Piano::GetAchieveCond(int index) const {
    return ArrayExtension::GetAtSafe(achieveConds_, index);
}

bool Piano::IsAchieved() const {
    // `all_of` is true for an empty list, so without the first test a piano that has no conditions
    // would count as earned.
    return IsAchievable() && std::ranges::all_of(achieveConds_, &AchieveCondition::IsDone);
}

float Piano::GetAchieveProgress() const {
    // Keeps the division below from having a count of 0.
    if (!IsAchievable()) return 0;

    float sum = 0;
    for (const auto& condition : achieveConds_) sum += condition->Progress();
    // Each condition weighs the same: progress of 1 and 0.5 gives 0.75, whatever the size of their
    // targets.
    return sum / static_cast<float>(GetAchieveCondCount());
}

std::string Piano::GetAchieveName() const {
    return Locale::Get(assetModel_->achieveName);
}

std::string Piano::GetAchieveDescription() const {
    return Locale::Get(assetModel_->achieveDescription);
}

std::string Piano::GetHiddenDescription() const {
    return assetModel_->hiddenDescription ? Locale::Get(*assetModel_->hiddenDescription) : GetAchieveDescription();
}

Domain::Type::AchieveIconType Piano::GetAchieveIconType() const {
    return static_cast<Domain::Type::AchieveIconType>(assetModel_->achieveIcon);
}

void Piano::Dispose() {
    // From here on, whatever reads the row, Code() and Name() included, must not be called, though
    // others may still hold the object. The item data and the picture paths stay.
    assetModel_ = nullptr;
    options_.clear();
    achieveConds_.clear();
}

std::string Piano::ToString() const {
    return Engine::ToText(assetModel_);
}

}  // namespace Program::Model::Service::Content
