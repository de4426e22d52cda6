/*
 * Copies a finished play into the result view. FillResultPages writes the header, stars, score and
 * judgement counts for every mode, then branches: a league play gets a running list of its bonuses
 * and stops there, while the other modes show the composer and piano bonuses, and a tour play also
 * gets its mission page. Besides the result passed in, the helpers read Game's mode, piece and
 * bonuses, so these must still describe the same play. Where the data is kept per step, the pages
 * show the entry at index 0.
 */
#include "flow/result/result_pages.h"

#include "content/game/game_bonuses.h"
#include "content/settings/locale.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "controllers/piano/piano_object_helper.h"
#include "flow/convert_helper.h"
#include "flow/ingame/composer_stat.h"
#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"
#include "screens/tour/tour_page_view_data.h"
#include "toolkit/sprites/sprite_cache.h"
#include "views/background/background_animate_image.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Format;
using Engine::MakeShared;
using Engine::Shared;
using View::BackgroundAnimateImage;
using View::Common::AdditionalCommentPlayer;
using View::Content::ResultView;
namespace Unit = View::Content::TourPlay::TourPlayUnit;

namespace {

// Text ids for Locale::Get, each used below with a literal as its fallback.
constexpr int64_t LEVEL_TEXT = 9000000;
constexpr int64_t TOUR_TEXT = 13001000;
constexpr int64_t STAGE_FORMAT = 13001001;
constexpr int64_t MISSION_TEXT = 14000004;
constexpr int64_t SLASH_TEXT = 14001009;
constexpr int64_t BONUS_FORMAT = 14004000;
constexpr int64_t RESULT_TEXT = 14004001;
constexpr int64_t FAILED_TEXT = 14004002;
constexpr int64_t NEXT_TEXT = 14004003;
constexpr int64_t PIANO_COMMENT = 20000014;
constexpr int64_t COMPOSER_COMMENT = 20000015;
constexpr int64_t DIFFICULTY_COMMENT = 20001011;
constexpr int64_t ACCURACY_COMMENT = 20001012;
constexpr int64_t COMBO_COMMENT = 20001013;
constexpr int64_t SPEED_COMMENT = 20001014;
constexpr int64_t FADE_COMMENT = 20001015;

constexpr float SECONDS_PER_COMMENT = 1;

void FillHeader(ResultView& view, const Stage& stage) {
    const auto& extras = Game::ExtraMusicDatas();
    // Without extra data or a sprite for the first piece, the view keeps the image that it has.
    if (!extras.empty() && extras[0].composerSprite) view.SetComposerImage(extras[0].composerSprite->GetSprite());

    view.SetComposerName(stage.GetMusic(0)->ComposerName());
    view.SetMusicTitle(stage.GetMusic(0)->Title());
    view.SetDifficult(ConvertHelper::ToDifficultData(*stage.GetPattern(0)));
    view.SetNextButtonText(Locale::Get(NEXT_TEXT, "NEXT_"));
}

View::Content::Result::Statistics::Datas StatisticsOf(const Game::Result& result) {
    // The counts are indexed by the numeric value of JudgementType, so the enum and the array must
    // keep the same order. `at(0)` throws if the result holds no judgements.
    const auto count = [&](JudgementType type) { return result.judges.at(0)->judgeCounts[static_cast<size_t>(type)]; };
    return {
        .marv = count(JudgementType::Tier4),
        .excl = count(JudgementType::Tier3),
        .good = count(JudgementType::Tier2),
        .fair = count(JudgementType::Tier1),
        .miss = count(JudgementType::Miss),
        .acc = static_cast<float>(result.ShownAccuracy100()),
        .maxcomb = result.maxCombo,
    };
}

void FillBonuses(ResultView& view, const Game::Result& result) {
    const auto bonusText = [](uint32_t score) {
        return Format(Locale::Get(BONUS_FORMAT, "Bonus\n+{0}_"),
                      Ext::String::StringExtension::ToCommaSeparatedStringUI(score));
    };
    const int stat = MyComposerStat(result.stage->GetMusic(0)->GetComposer());

    view.SetComposerStatText(Locale::Get(LEVEL_TEXT, "LEVEL_"));
    // A negative level is raised to 0 before the cast; as an unsigned number, -1 would show as
    // 4294967295.
    view.SetComposerStatPoint(static_cast<uint32_t>(std::max(0, stat)));
    view.SetComposerBonusText(bonusText(result.scores.at(0)->composerScore));
    view.SetPianoBonusText(bonusText(result.pianoScore));
    PianoObjectHelper::SetYourPianoObject(view.Result()->PianoObject());
}

/// The league has more bonuses than the page has room for, so it names them one after another.
void SetLeagueScoreBonusData(ResultView& view, const Game::Result& result) {
    // Hides the piano and the composer level and empties both bonus texts, which FillBonuses would
    // have filled in the other modes. The comments below take their place.
    view.PianoObjectVisible(false);
    view.ComposerStatVisible(false);
    view.SetPianoBonusText("");
    view.SetComposerBonusText("");

    AdditionalCommentPlayer::Comments comments;
    const auto add = [&](int64_t score, int64_t text, const char* fallback) {
        // Bonuses of zero or less get no comment, which also keeps a negative value out of the
        // unsigned cast. With a piano bonus of 300 and a composer bonus of 0, only the piano is
        // named.
        if (score <= 0) return;
        comments.push_back(MakeShared<AdditionalCommentPlayer::CommentData>(AdditionalCommentPlayer::CommentData{
            .format = Locale::Get(text, fallback), .quantity = static_cast<uint32_t>(score)}));
    };
    add(result.pianoScore, PIANO_COMMENT, "Pinao_ {0}");
    add(result.scores.at(0)->composerScore, COMPOSER_COMMENT, "Composer Level_ {0}");

    // Without a bonus result, the list holds at most the piano and composer comments.
    if (const Shared<Game::ScoreBonusResult> earned = Game::StageScoreBonusResult()) {
        add(earned->GetBonus(ScoreBonusType::PatternType).value, DIFFICULTY_COMMENT, "Difficulty_ {0}");
        add(earned->GetBonus(ScoreBonusType::Accuracy).value, ACCURACY_COMMENT, "Accuracy_ {0}");
        add(earned->GetBonus(ScoreBonusType::AllCombo).value, COMBO_COMMENT, "Combo_ {0}");
        add(earned->GetBonus(ScoreBonusType::Fade).value, FADE_COMMENT, "Fade_ {0}");
        add(earned->GetBonus(ScoreBonusType::Speed).value, SPEED_COMMENT, "Speed_ {0}");
    }
    view.Result()->CommentPlayer()->Setup(std::move(comments), SECONDS_PER_COMMENT, 0, "{0}");
}

Shared<Unit::TourPageViewData> MissionsOf(const Tour& stage, const Game::Result& result) {
    using Operator = Unit::TourConditionObject::Operator;
    using Type = Tour::TourMissionType;

    const auto page = MakeShared<Unit::TourPageViewData>();
    page->cellState = Unit::TourCellView::State::Cleared;

    // A play that reaches the result has kept within the miss limit.
    page->AppendMissions({stage.MissLimitCondString(), stage.MissLimit() ? Operator::Less : Operator::Equal, {}, true});
    // A stage without a mission type shows the miss limit alone.
    if (const std::optional<Type> type = stage.MissionType()) {
        // Fade and speed missions ask for a certain play option and are shown with Equal. The
        // other missions are shown with Greater, as a value to reach.
        const bool isOption = type == Type::PlayWithFade || type == Type::PlayWithSpeed;
        page->AppendMissions({stage.MissionCondString(), isOption ? Operator::Equal : Operator::Greater,
                              Tour::ToMissionValueString(*type, result.missionResultValue), result.isCleared});
    }
    return page;
}

BackgroundAnimateImage::Background BackgroundOf(PatternType type) {
    using enum BackgroundAnimateImage::Background;

    // The order must follow the steps that ToDiffStep returns: 0 gives Easy and 3 gives Master.
    // `at` throws for a step beyond the array.
    constexpr std::array BY_DIFFICULTY{Easy, Normal, Technical, Master};
    return BY_DIFFICULTY.at(ConvertHelper::ToDiffStep(type));
}

void FillMissionPage(View::Content::Result::MissionPage& page, const Game::Result& result) {
    // The tour is found in two stages: the pack by the music code, then the tour in it by pattern
    // type and tour code.
    const Shared<Tour> stage =
        Tour::GetPackageAtMusicCode(Game::MusicCode())->GetTour(Game::GetPatternType(), Game::TourCode());
    // This reaches beyond the page itself: the background is shared, and its choice follows the
    // tour's pattern type.
    BackgroundAnimateImage::SetBackground(BackgroundOf(stage->GetPatternType()));

    page.SetTourText(Locale::Get(TOUR_TEXT, "TOUR_"));
    page.SetStageText(Format(Locale::Get(STAGE_FORMAT, "STAGE {0}_"), stage->Stage()));
    page.SetResultText(Locale::Get(RESULT_TEXT, "RESULT_"));
    page.SetFailedText(Locale::Get(FAILED_TEXT, "FAILED_"));
    page.SetClear(result.isCleared);

    page.Condition()->SetTitle(Locale::Get(MISSION_TEXT, "MISSION_"));
    page.Condition()->SetSlash(Locale::Get(SLASH_TEXT, "/_"));
    // The mission's own mark comes from `isCleared`, the same flag that SetClear has just
    // received, so the condition list and the page's verdict agree.
    page.Condition()->SetConditions(MissionsOf(*stage, result));
}

}  // namespace

void FillResultPages(ResultView& view, const Game::Result& result) {
    FillHeader(view, *result.stage);
    view.Result()->SetCollectedStar(result.star);
    view.Result()->SetScore(result.TotalScore());
    view.Result()->SetStatisticDatas(StatisticsOf(result));

    // The league has its own bonus display and no mission page, so nothing below applies to it.
    // Running FillBonuses as well would write back the texts that the league display has emptied.
    if (Game::Mode() == GameModeType::LeaguePlay) return SetLeagueScoreBonusData(view, result);

    FillBonuses(view, result);
    if (Game::Mode() == GameModeType::TourPlay) FillMissionPage(*view.MissionPage(), result);
}

}  // namespace Program::Presents::Helper
