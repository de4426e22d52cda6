/*
 * Turns a finished experience change into the parameters that the two popups of the sequence
 * display. Both builders start from one template that sets the title, message, button and flags,
 * then add their own figures. They read the change and keep no state between calls. The composer's
 * picture is looked up and not loaded here, so it has to be loaded before the call.
 */
#include "controllers/result/exp_popup_params.h"

#include "account/pictures/cdn_loader.h"
#include "content/settings/locale.h"
#include "platform/runtime/format.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Format;
using Engine::MakeShared;
using Engine::Shared;
using View::Pop::Content::StatUpPopup;
using View::Pop::Content::TotalStatUpPopup;

namespace {

constexpr int64_t STAT_TEXT = 9000000;
constexpr int64_t ALREADY_MAX_TEXT = 9001006;
constexpr int64_t EXP_TITLE = 9002000;
constexpr int64_t EXP_TEXT = 9002002;
constexpr int64_t CURRENT_EXP_FORMAT = 9002004;
constexpr int64_t NEEDED_EXP_FORMAT = 9002005;
constexpr int64_t STAT_UP_TEXT = 9002006;
constexpr int64_t GAINED_FORMAT = 9002007;
constexpr int64_t OK_TEXT = 9002008;
constexpr int64_t BONUS_FORMAT = 9002009;
constexpr int64_t MAX_TEXT = 9002010;
constexpr int64_t MAX_DESCRIPTION_TEXT = 9002011;
constexpr int64_t TOTAL_TITLE = 9003000;
constexpr int64_t TOTAL_MESSAGE = 9003001;
constexpr int64_t TOTAL_STAT_FORMAT = 9003002;
constexpr int64_t TOTAL_COMMENT_FORMAT = 9003004;

constexpr float SECONDS_PER_LINE = 1;

template <class Params>
Shared<Params> MakeParams(std::string title, std::string message) {
    const auto p = MakeShared<Params>();
    p->title = std::move(title);
    p->message = std::move(message);
    p->btnOkText = Locale::Get(OK_TEXT, "OK_");
    p->managed = p->recycle = false;
    return p;
}

// At the maximum there is a single notice line without a value. Otherwise there is one line per
// bonus, in the order of the bonuses, so a bonus of 50 reads "+50XP_" with the format given here.
std::vector<StatUpPopup::DescriptionData> Describe(const ExpCalculatedData& change) {
    if (change.IsAlreadyMax()) return {{Locale::Get(ALREADY_MAX_TEXT, "Already reached max stat_")}};

    std::vector<StatUpPopup::DescriptionData> lines;
    for (const auto& bonus : change.Bonuses()) {
        lines.push_back({bonus.reason, Format(Locale::Get(BONUS_FORMAT, "+{0}XP_"), bonus.value)});
    }
    return lines;
}

}  // namespace

Shared<StatUpPopup::Params> MakeStatUpParams(const ExpCalculatedData& change) {
    // The target composer is dereferenced at once, so the change must have one.
    const Composer& composer = *change.TargetComposer();
    const auto p = MakeParams<StatUpPopup::Params>(Locale::Get(EXP_TITLE, "COMPOSER EXP_"), composer.Name());

    const CdnLoader::Group pictures = CdnLoader::GetLargeSpecificComposer(composer.Code());
    // Without a picture group the popup gets a null sprite.
    p->sprite = pictures ? pictures->DataAt(0) : nullptr;

    p->stat = change.Before().stat;
    p->exp = change.Before().exp;
    p->increasedExp = change.IncreasedExp();
    p->statMax = ComposerStatus::MaxStat();
    // The first flag looks at the stat before the change, the second at the stat after it.
    p->isAleadyMax = p->stat == p->statMax;
    p->isIntoMax = change.After().stat == p->statMax;
    // One row for each stat that the gauge can pass, keyed by the stat: a rise from 3 to 5 gives
    // rows 3, 4 and 5. A composer already at a maximum of 10 starts one lower, with 9 and 10, and
    // the lower bound of 0 keeps the key from becoming -1.
    for (int stat = p->isAleadyMax ? std::max(0, p->stat - 1) : p->stat; stat <= change.After().stat; ++stat) {
        p->statViewDatas[stat] = {stat, ComposerStatus::CalcExpNext(stat)};
    }

    p->statText = Locale::Get(STAT_TEXT, "STAT_");
    p->expText = Locale::Get(EXP_TEXT, "EXP_");
    p->statUpText = Locale::Get(STAT_UP_TEXT, "STAT UP!_");
    // Reads the gain stored above, so it has to come after it.
    p->statUpDescText = Format(Locale::Get(GAINED_FORMAT, "GAINNED {0} EXP!_"), p->increasedExp);
    p->maxStatText = Locale::Get(MAX_TEXT, "MAX_");
    p->maxStatDescText = Locale::Get(MAX_DESCRIPTION_TEXT, "LEVEL_");
    p->expCurFormat = Locale::Get(CURRENT_EXP_FORMAT, "{0}_");
    p->expMaxFormat = Locale::Get(NEEDED_EXP_FORMAT, "{0}EXP_");

    p->descriptions = Describe(change);
    p->descriptionShownTime = SECONDS_PER_LINE;
    p->forceEnableOk = change.IsAlreadyMax();
    return p;
}

Shared<TotalStatUpPopup::Params> MakeTotalStatUpParams(const ExpCalculatedData& change) {
    const auto comment = MakeShared<View::Common::AdditionalCommentPlayer::CommentData>();
    comment->format = Locale::Get(TOTAL_COMMENT_FORMAT, "COMPOSER STAT +{0}_");
    comment->extraTexts = {change.TargetComposer()->Name()};
    // The count is cast to unsigned and must not be negative: -1 would become 4294967295.
    comment->quantity = static_cast<uint32_t>(change.UpCount());

    const auto p = MakeParams<TotalStatUpPopup::Params>(Locale::Get(TOTAL_TITLE, "PIANIST STAT UP_"),
                                                        Locale::Get(TOTAL_MESSAGE, "CONGRATULATION_"));
    // The popup gets the total before the change, and the gain travels separately in the comment:
    // a rise from 12 to 14 is passed as 12 and +2.
    p->statStart = change.Before().totalStat;
    p->statFormat = Locale::Get(TOTAL_STAT_FORMAT, "STAT {0}_");
    p->additionalCommentViewDatas = {comment};
    p->intervalDuration = SECONDS_PER_LINE;
    return p;
}

}  // namespace Program::Presents::Helper
