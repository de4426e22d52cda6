/*
 * Supplies the inventory's popups with their words. Each entry pairs a locale id with a fallback,
 * and is looked up when it is converted to a string, that is, when a Fill function assigns it to a
 * parameter. A popup therefore keeps the words of its last Fill until it is filled again.
 */
#include "controllers/piano/piano_texts.h"

#include "content/settings/locale.h"

namespace Program::Presents::Helper::PianoTexts {

namespace {

struct Text {
    int64_t id;
    const char* fallback;

    // Implicit on purpose of the assignments below, which can then name an entry where a string is
    // wanted. The entries themselves stay constexpr, and no lookup happens at program start.
    operator std::string() const { return Model::Service::Content::Locale::Get(id, fallback); }
};

constexpr Text SCORE_BONUS{16000101, "+{0} SCORE_"};
constexpr Text GOLD_BONUS{16000102, "+{0} MONEY_"};
constexpr Text EXP_BONUS{16000103, "+{0} EXP_"};
constexpr Text ENERGY_BONUS{16000104, "+{0} HP_"};
constexpr Text SHIELD_BONUS{16000105, "+{0} SHIELD_"};
constexpr Text COMMON{16000201, "Common Piano_"};
constexpr Text RARE{16000202, "Rare Piano_"};
constexpr Text EPIC{16000203, "Epic Piano_"};
constexpr Text EQUIPPED{16001004, "EQUIPPED_"};
constexpr Text NEW{16001005, "N_"};
constexpr Text TITLE{16001006, "PIANO_"};
constexpr Text MESSAGE{16001007, "ACHIEVEMENTS_"};
constexpr Text REGULAR{16001008, "NORMAL_"};
constexpr Text SPECIAL{16001011, "SPECIAL_"};
constexpr Text SORT_BY{16001012, "SORTBY_"};
constexpr Text SORT_BASIC{16001014, "CLAIM_"};
constexpr Text SORT_ACHIEVEMENT{16001015, "UNCLAIM_"};
constexpr Text SORT_HIDDEN{16001016, "HIDDEN_"};
constexpr Text LEVEL{16002000, "LEVEL_"};
constexpr Text CONDITION{16002005, "CONDITION_"};
constexpr Text HIDDEN_CONDITION{16002006, "HIDDEN CONDITION_"};
constexpr Text EQUIP_BONUS{16002007, "EQUIP BONUS_"};
constexpr Text LOCKED{16002008, "LOCKED_"};
constexpr Text TRY{16002009, "GO TO SHOP_"};
constexpr Text UPGRADE{16002010, "UPGRADE_"};
constexpr Text EQUIP{16002012, "EQUIP_"};
constexpr Text MAX_LEVEL{16002015, "MAX LEVEL_"};

}  // namespace

void Fill(View::Pop::Content::PianoInventoryPopup::Params& p) {
    p.title = TITLE;
    p.message = MESSAGE;
    // Same order as GroupBy, since the view's tab index is read as a group.
    p.categories = {REGULAR, SPECIAL};
    // Same order as SortBy, since the chosen position comes back as the sort option: 1 is
    // Achievement, 2 is Hidden.
    p.sortTexts = {SORT_BASIC, SORT_ACHIEVEMENT, SORT_HIDDEN};
    p.sortByText = SORT_BY;
    p.levelText = LEVEL;
    p.lockedText = LOCKED;
    p.equippedText = EQUIPPED;
    p.noticeText = NEW;
}

void Fill(View::Pop::Content::PianoEditPopup::Params& p) {
    p.upgradeText = UPGRADE;
    p.equipText = EQUIP;
    p.equippedText = EQUIPPED;
    p.tryText = TRY;
    p.maxLevelText = MAX_LEVEL;
    p.equipBonusText = EQUIP_BONUS;
    p.optionFormats = {SCORE_BONUS, GOLD_BONUS, EXP_BONUS, ENERGY_BONUS, SHIELD_BONUS};
    p.gradeStrings = {COMMON, RARE, EPIC};
    p.lockedText = LOCKED;
    p.emblemLevelText = LEVEL;
}

std::string Condition(bool isHidden) {
    // Both branches are entries; the return type turns the chosen one into a string, so only that
    // one is looked up.
    return isHidden ? HIDDEN_CONDITION : CONDITION;
}

}  // namespace Program::Presents::Helper::PianoTexts
