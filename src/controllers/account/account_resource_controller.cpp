/*
 * Follows the announced piano and league tier, loads their pictures through CdnLoader and
 * announces when they are ready. One shared State holds the wanted codes and the loaded pictures.
 * A change drops the old pictures, releases their groups and starts the new load; a piano's groups
 * load one after another, each callback starting the next. Since replies can arrive after a
 * further change, each callback first checks that its choice still stands. Close empties both
 * choices through the same handlers, which releases everything.
 */
#include "controllers/account/account_resource_controller.h"

#include <utility>

#include "account/pictures/cdn_loader.h"
#include "content/league/league.h"
#include "core/app/app.h"
#include "core/observer/observer.h"
#include "platform/engine/graphics/sprite.h"
#include "platform/engine/scene/resources.h"

namespace Program::Presents::Helper {

using Core::Observer;
using Model::Service::App;
using Model::Service::Content::CdnLoader;
using Model::Service::Content::League;

namespace {

using Code = std::optional<int64_t>;
using Picture = AccountResourceController::Picture;

constexpr const char* CLOSE_EVENT = "present.helper.accountrescontroller";
constexpr const char* PIANO_KEY = "piano.selected";
constexpr const char* TIER_KEY = "league.tier";

// The two codes are set before loading starts, so they name what is wanted, not what has already
// arrived.
struct State {
    bool isOpened = false;
    Code selectedPianoCode;
    int pianoChanges = 0;    ///< Tells a chain of loads that another piano has been equipped since.
    size_t pianoGroups = 0;  ///< How many of its groups have been asked for.
    AccountResourceController::SelectedPianoResource selectedPiano;
    Code selectedLeagueCode;
    Picture medal;
};

State& Held() {
    static State state;
    return state;
}

Picture PictureOf(const CdnLoader::Group& group, int index = 0) {
    return group ? group->DataAt(index) : nullptr;
}

void AnnouncePiano() {
    Observer::Notify("piano.selected.resource");
}

// Sends the medal's path, not the picture; it is null when there is no tier.
void AnnounceMedal() {
    const Code tier = Held().selectedLeagueCode;
    Observer::Notify("account.tiergrade", tier ? League::GetMedalPath(*tier) : nullptr);
}

void TakePianoPictures(int64_t code) {
    // The skin group holds three pictures in a fixed order, 0 back, 1 body and 2 side, which must
    // match the parameters of Reset.
    const CdnLoader::Group skin = CdnLoader::GetPianoSkin(code);
    Held().selectedPiano.Reset(PictureOf(CdnLoader::GetPianoIcon(code)), PictureOf(skin, 0), PictureOf(skin, 1),
                               PictureOf(skin, 2), PictureOf(CdnLoader::GetPianoSmallSkin(code)));
    AnnouncePiano();
}

/// The groups of a piano, in the order of loading.
struct PianoGroup {
    void (*load)(int64_t, CdnLoader::OnComplete, CdnLoader::OnProgress);
    void (*unload)(int64_t);
};
constexpr PianoGroup PIANO_GROUPS[] = {
    {&CdnLoader::LoadPianoIcon, &CdnLoader::UnloadPianoIcon},
    {&CdnLoader::LoadPianoSkin, &CdnLoader::UnloadPianoSkin},
    {&CdnLoader::LoadPianoSmallSkin, &CdnLoader::UnloadPianoSmallSkin},
};

void LoadNextPianoGroup() {
    // A code must be selected here. OnPiano calls this only with one, and a callback gets through
    // only if the piano hasn't changed since.
    const int64_t code = *Held().selectedPianoCode;
    if (Held().pianoGroups == std::size(PIANO_GROUPS)) return TakePianoPictures(code);

    // If piano A starts at change 4 and B is equipped, the count becomes 5 and A's chain stops.
    // Comparing codes wouldn't do: after A, B, A the first chain would go on beside the new one.
    const auto proceed = [change = Held().pianoChanges] {
        if (change == Held().pianoChanges) LoadNextPianoGroup();
    };
    // The count rises before the load begins, so a group still downloading is released on a
    // change, and a callback that runs at once finds the next group.
    PIANO_GROUPS[Held().pianoGroups++].load(code, proceed, {});
}

/// Only those that were asked for: the others' references belong to somebody else.
void UnloadPianoGroups(int64_t code) {
    // If the piano changes while its skin is loading, the count is 2: icon and skin are released,
    // the small skin is left alone. Zeroing it lets the next piano start from its icon.
    const size_t count = std::exchange(Held().pianoGroups, 0);
    for (size_t i = 0; i < count; ++i) PIANO_GROUPS[i].unload(code);
}

}  // namespace

void AccountResourceController::SelectedPianoResource::Reset(Picture icon, Picture back, Picture body, Picture side,
                                                             Picture smallBack) {
    icon_ = std::move(icon);
    back_ = std::move(back);
    body_ = std::move(body);
    side_ = std::move(side);
    smallBack_ = std::move(smallBack);
}

void AccountResourceController::Open() {
    // Opening twice must not subscribe the handlers twice.
    Close();

    Held().isOpened = true;
    App::AddExtraCloseEvent(CLOSE_EVENT, &Close);
    Observer::Add<Code>(PIANO_KEY, &OnPiano);
    Observer::Add<Code>(TIER_KEY, &OnMedal);
    Observer::Notify("account.photo", GetDefaultPicture());
}

void AccountResourceController::Close() {
    if (!IsOpened()) return;

    Observer::Remove<Code>(PIANO_KEY, &OnPiano);
    Observer::Remove<Code>(TIER_KEY, &OnMedal);
    // Called directly, now that the subscriptions are gone: an empty code releases the groups and
    // tells observers that there is nothing to show.
    OnPiano({});
    OnMedal({});
    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    Held().isOpened = false;
}

bool AccountResourceController::IsOpened() {
    return Held().isOpened;
}

Engine::Shared<Engine::Texture> AccountResourceController::GetDefaultPicture() {
    return Engine::Texture::ReadFile(Engine::Resources::Folder() / "Texture/DefaultTexture.png");
}

const AccountResourceController::SelectedPianoResource& AccountResourceController::GetSelectedPianoResources() {
    return Held().selectedPiano;
}

Picture AccountResourceController::GetMedal() {
    return Held().medal;
}

void AccountResourceController::OnPiano(Code code) {
    const Code old = std::exchange(Held().selectedPianoCode, code);
    // The same piano announced again isn't reloaded, but observers are still told, even if its
    // pictures are still loading and null.
    if (code == old) return AnnouncePiano();

    ++Held().pianoChanges;
    Held().selectedPiano.Clear();
    if (old) UnloadPianoGroups(*old);
    // With a code, the announcement waits until the last group has loaded.
    code ? LoadNextPianoGroup() : AnnouncePiano();
}

void AccountResourceController::OnMedal(Code tier) {
    const Code old = std::exchange(Held().selectedLeagueCode, tier);
    if (tier == old) return AnnounceMedal();

    Held().medal = nullptr;
    if (old) CdnLoader::UnloadMedal(*old);
    if (!tier) return AnnounceMedal();

    CdnLoader::LoadMedal(*tier, [tier] {
        // Comparing the tier is enough here, as there is no chain to continue: a late reply for a
        // tier chosen again only sets the same medal.
        if (tier != Held().selectedLeagueCode) return;
        Held().medal = PictureOf(CdnLoader::GetMedal(*tier));
        AnnounceMedal();
    });
}

}  // namespace Program::Presents::Helper
