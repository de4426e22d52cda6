/*
 * Decides how a piece's button looks and whether the piece may be played, translates between page
 * categories and difficulties, and starts previews and the popup for locked pieces. Lock, rotation
 * and gold are weighed in QueryPatternState alone; IsPlayable asks it too, so both follow one
 * rule. No state is kept here: IsPlayable reads the player's status and the selected difficulty
 * afresh at each call.
 */
#include "controllers/composer_page/composer_page_helper.h"

#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "content/music/music_status.h"
#include "content/settings/locale.h"
#include "content/tour/tour_package.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents::Helper::ComposerPageHelper {

using namespace Models;
using Engine::Shared;
using State = Unit::MusicButton::State;

namespace {

constexpr int64_t LOCKED_TITLE_TEXT = 20000064;
constexpr int64_t LOCKED_MESSAGE_TEXT = 20000065;
constexpr int64_t TRY_TEXT = 20000066;
constexpr int64_t OK_TEXT = 20000067;

constexpr int GOLDEN_STARS = 5;
// The position in this array is the category index. GetPatternType checks its argument against
// CATEGORY_COUNT and not against this array, so the two sizes must agree.
constexpr std::array CATEGORY_TYPES{PatternType::Easy, PatternType::Normal, PatternType::Hard};

}  // namespace

PatternType GetPatternType(int categoryIndex) {
    return categoryIndex >= 0 && categoryIndex < Unit::CATEGORY_COUNT ? CATEGORY_TYPES[categoryIndex]
                                                                      : PatternType::Easy;
}

// Master is not in the array and so gives 0, the index of Easy. Passed through WithoutMaster
// first, it gives 2, for Hard.
int ToCategoryIndex(PatternType type) {
    const auto found = std::ranges::find(CATEGORY_TYPES, type);
    return found == CATEGORY_TYPES.end() ? 0 : static_cast<int>(found - CATEGORY_TYPES.begin());
}

PatternType WithoutMaster(PatternType type) {
    return type == PatternType::Master ? PatternType::Hard : type;
}

State QueryPatternState(const MusicStatus& mstatus, const Shared<MusicPattern>& pattern, bool rotation,
                        bool useStateGolden, bool forceGolden, bool useLeagueRecord) {
    if (!pattern || !pattern->GetMusic()) return State::Locked;

    // Both are needed: a chart in rotation skips the unlock test only where the caller allows
    // rotation.
    const bool isLent = rotation && pattern->IsRotation();
    if (!isLent && !mstatus.IsUnlockedByType(pattern->Code(), pattern->Type())) return State::Locked;

    const auto record = useLeagueRecord
                            ? mstatus.GetLeagueRecordBundle().GetRecordByType(pattern->Code(), pattern->Type())
                            : mstatus.GetStdRecordBundle().GetRecordByType(pattern->Code(), pattern->Type());
    const bool hasAllStars = MusicStatusWrapper::GetStarSafe(record) >= GOLDEN_STARS;
    // With `useStateGolden`, 5 stars give Golden and 4 give Opened. `forceGolden` gives Golden
    // even with no stars.
    return forceGolden || (useStateGolden && hasAllStars) ? State::Golden : State::Opened;
}

bool IsPlayable(const Music& music, bool rotation) {
    const Shared<MusicStatus> status = Account::GetMyMusicStatus();
    return status && QueryPatternState(*status, music.Item(Game::GetPatternType()), rotation, false, false, false) !=
                         State::Locked;
}

Shared<Music> Preview(const Composer& composer, int index) {
    // For a composer without pieces this gives 0 rather than -1, because std::clamp needs a lower
    // bound that is not above the upper one. With 12 pieces, index 15 becomes 11 and -1 becomes 0.
    const int last = std::max(0, composer.CollectableMusicCount() - 1);
    const Shared<Music> music = composer.GetCollectableMusic(std::clamp(index, 0, last));
    if (music) BgmManager::Play(music->UnsafeRawAccess(), /*solo=*/true, /*isPreview=*/true);
    return music;
}

void ShowLockedMusicPopup(const TourPackage& pack, const Tour& stage, Engine::Action onTry,
                          View::Pop::Popup::OnResultCallback onResult) {
    using View::Pop::Popup;

    const auto params = Engine::MakeShared<View::Pop::NoticePopup::Params>();
    params->title = Locale::Get(LOCKED_TITLE_TEXT, "TITLE_");
    params->message = Engine::Format(Locale::Get(LOCKED_MESSAGE_TEXT, "MSG PackId:{0}, PatternType:{1}, Stage:{2}_"),
                                     pack.Name(), Engine::EnumName(stage.GetPatternType()), stage.Stage());
    // The popup's OK button carries the text for trying, and its cancel button the one that reads
    // OK. IsBtnOk below therefore means that the player wants to go to the stage.
    params->btnOkText = Locale::Get(TRY_TEXT, "TRY_");
    params->btnCancelText = Locale::Get(OK_TEXT, "OK_");
    params->blind = true;
    params->onClickOverrideExternal = [onTry](Popup& popup, const Engine::Ref<Engine::Node>& clicked) {
        if (popup.IsBtnOk(clicked)) onTry();
        return true;
    };
    Popup::Open("NoticePopup2Btn", params, std::move(onResult));
}

}  // namespace Program::Presents::Helper::ComposerPageHelper
