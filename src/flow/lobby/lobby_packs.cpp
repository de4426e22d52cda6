/*
 * Turns the tour packages into the rows, captions and progress display of the lobby's select page.
 * The constructor sets captions and button texts only; the rows come with
 * ResetSelectTourViewDatas, which also fills `sorted_`, the list that At, IndexOf and ShowFocus
 * work on. An index is therefore a position in the order of the last reload and can mean another
 * pack after the next one. Before the first reload, ShowFocus does nothing.
 */
#include "flow/lobby/lobby_packs.h"

#include <algorithm>

#include "content/music/bgm_manager.h"
#include "content/music/music.h"
#include "content/settings/locale.h"
#include "controllers/tour_pass/tour_pass_controller.h"
#include "foundation/containers/array_extension.h"
#include "platform/runtime/math.h"

namespace Program::Presents {

using namespace Model::Service::Content;
using namespace View::Content::Lobby::SelectTourPageUnit;
using View::Content::Lobby::SelectTourPage;

namespace {

constexpr int64_t LOCALE_TITLE = 14006001;
constexpr int64_t LOCALE_COLLECTED = 14006002;
constexpr int64_t LOCALE_PROGRESSION = 14006003;
constexpr int64_t LOCALE_PERCENT = 14006004;
constexpr int64_t LOCALE_INCLUDES = 14006005;
constexpr int64_t LOCALE_PIECES = 14006006;
constexpr int64_t LOCALE_SELECT = 14006007;
constexpr int64_t LOCALE_UNLOCK = 14006008;

Engine::Shared<SelectTourViewData> ToViewData(const LobbyPacks::Package& pack) {
    const auto data = Engine::MakeShared<SelectTourViewData>();
    data->labelData = {
        .isOpend = pack->IsPlayable(),
        .packImagePath = pack->ImageUrl(),
        .tourPackTypeData = Helper::TourPassController::ToTourPackType(pack),
    };
    data->infoData = {
        .packName = pack->Name(),
        .includeText = Locale::Get(LOCALE_INCLUDES, "Include_"),
        .songsText = Locale::Get(LOCALE_PIECES, "Songs"),
        .valueText = std::to_string(pack->GetMusicCount()),
    };
    return data;
}

// Cleared stages as a share of the pack's stages, so 3 of 12 give 0.25. The divisor is at least 1,
// which keeps a pack without stages from dividing by zero.
float ProgressionOf(const TourPackage& pack) {
    if (!pack.IsPlayable()) return 0;
    return static_cast<float>(pack.QueryClearedStageCount()) / static_cast<float>(std::max(1, pack.QueryStageCount()));
}

}  // namespace

LobbyPacks::LobbyPacks(SelectTourPage& page) : page_(page) {
    page.SetNextButtonTexts({Locale::Get(LOCALE_SELECT, "SELECT_"), Locale::Get(LOCALE_UNLOCK, "UNLOCK_")});
    ResetSelectTourLayout();
}

void LobbyPacks::ResetSelectTourViewDatas() {
    sorted_ = Tour::GetPackages();
    // False sorts before true, so the negation puts playable packs first, and the code orders the
    // packs within each group. Playable 7, locked 3 and playable 5 become 5, 7, 3.
    std::ranges::sort(sorted_, {}, [](const Package& pack) { return std::pair(!pack->IsPlayable(), pack->Code()); });

    const auto viewDatas = Engine::MakeShared<SelectTourViewDatas>();
    // Rows go in with the order of `sorted_`, so that a row's index on the page finds the same
    // pack through At.
    for (const Package& pack : sorted_) viewDatas->Add(ToViewData(pack));
    page_->ResetViewDatas(viewDatas);
}

void LobbyPacks::ResetSelectTourLayout() {
    page_->SetTitle(Locale::Get(LOCALE_TITLE, "MUSIC PACK_"));
    page_->SetPackCollectText(Locale::Get(LOCALE_COLLECTED, "Pack Collect_"));
    page_->SetProgressionText(Locale::Get(LOCALE_PROGRESSION, "Clear Rate This Pack_"));
    page_->SetProgressionPercentFormat(Locale::Get(LOCALE_PERCENT, "{0}%_"));
    // The collected count is read here and not with the rows, so a newly collected pack needs this
    // call as well as a reload.
    page_->CurrentMax().SetCurrent(std::to_string(Tour::QueryCollectedPackageCount()));
    page_->CurrentMax().SetMax(std::to_string(Tour::PackageCount()));
}

LobbyPacks::Package LobbyPacks::At(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(sorted_, index);
}

int LobbyPacks::IndexOf(int64_t packCode) const {
    const auto found = std::ranges::find(sorted_, packCode, [](const Package& pack) { return pack->Code(); });
    // The -1 may go on to At or ShowFocus, which treat it like any index outside the list.
    return found == sorted_.end() ? -1 : static_cast<int>(found - sorted_.begin());
}

void LobbyPacks::ShowFocus(int index) {
    const Package pack = At(index);
    if (!pack) return;

    const float progression = ProgressionOf(*pack);
    // The text gets a whole percent, while the amount below keeps the unrounded share.
    page_->SetProgressionPercent(Engine::RoundToEven(progression * 100));
    page_->SetProgressionAmount(progression);
    page_->SetButtonState(pack->IsPlayable() ? SelectTourPage::ButtonState::Select
                                             : SelectTourPage::ButtonState::Unlock);
    PlayCoverMusic(pack);
}

void LobbyPacks::PlayCoverMusic(const Package& pack) {
    const auto stage = pack->GetTourAtIndex(PatternType::Easy, 0);
    // A pack without an Easy stage leaves the current music as it is.
    if (stage) BgmManager::Play(stage->GetMusic()->UnsafeRawAccess(), /*solo=*/true, /*isPreview=*/true);
}

}  // namespace Program::Presents
