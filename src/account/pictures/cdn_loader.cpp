/*
 * Loads downloaded pictures as named groups of sprites and hands them out by name. Each Load
 * function collects paths from the game's records, Describe adds the rules for loading, parsing
 * and unloading, and Resources does the work and keeps the groups. The IsPrepare and getter
 * functions look groups up under the same names, and the Unload functions release them by name or
 * by prefix. A name must therefore be built the same way in all of them.
 */
#include "account/pictures/cdn_loader.h"

#include <algorithm>
#include <functional>

#include "account/pictures/cdn_sprites.h"
#include "account/store/product_lists.h"
#include "content/composers/composer.h"
#include "content/league/league.h"
#include "content/piano/piano.h"
#include "content/settings/config.h"
#include "content/tour/tour_package.h"
#include "core/storage/app_storage.h"
#include "net/contents/asset.h"

namespace Program::Model::Service::Content {

using Engine::Shared;
using Ext::Quelt3D::Cdn::WWWFile;
using Resources = CdnLoader::Resources;
using Paths = Resources::Paths;
using Names = std::initializer_list<std::string>;

namespace {

// The names of the groups.
constexpr const char* SMALL_COMPOSERS = "composer.small";
constexpr const char* LARGE_COMPOSERS = "composer.large";
constexpr const char* BANNER_COMPOSERS = "composer.banner";
constexpr const char* SHOP_TICKETS = "shop.ticket";
constexpr const char* SHOP_GOLD = "shop.gmoney";
constexpr const char* SHOP_DIAMONDS = "shop.inapp";
constexpr const char* SHOP_ADVERTS = "ads.ticket";
constexpr const char* SHOP_MEMBERSHIPS = "shop.subscription";

/// Groups of which there is one for each code.
struct Family {
    // Ends in a dot, so that a search by prefix stays within one family: "piano.skin." does not
    // match "piano.smallskin.7".
    const char* prefix;

    // MEDAL.Of(3) gives "medal.large.3".
    std::string Of(int64_t code) const { return prefix + std::to_string(code); }
};

// The extra "s." sets these apart from the groups of all composers. "composer.small" does not
// begin with "composer.small.s.", so releasing the family leaves it alone.
constexpr Family SMALL_COMPOSER{"composer.small.s."};
constexpr Family LARGE_COMPOSER{"composer.large.s."};
constexpr Family BANNER_COMPOSER{"composer.banner.s."};
constexpr Family PIANO_ICON{"piano.icon.large."};
constexpr Family PIANO_SKIN{"piano.skin."};
constexpr Family PIANO_SMALL_SKIN{"piano.smallskin."};
constexpr Family TOUR_PACK{"tour.pack.s."};
constexpr Family MEDAL{"medal.large."};

// Keys of settings whose text is the address of an advert picture.
constexpr int64_t CONFIG_ADVERT_PICTURE_1 = 1553003;
constexpr int64_t CONFIG_ADVERT_PICTURE_2 = 1553004;

/// Makes a sprite begin at the very corner of its texture.
constexpr Engine::Rect FROM_THE_CORNER{-0.5f, -0.5f, 0, 0};

/// The pictures of one record; none when there is no such record.
template <class Record, class... Getters>
Paths PicturesOf(const Shared<Record>& record, Getters... getters) {
    // The paths keep the order of the getters. The null check comes before any getter is called on
    // the record.
    return record ? Paths{std::invoke(getters, *record)...} : Paths{};
}

/// One picture of each record.
Paths PictureOfEach(const auto& records, auto getter) {
    Paths paths;
    // Path n belongs to record n. Records must not be null here, unlike in PicturesOf.
    for (const auto& record : records) paths.push_back(std::invoke(getter, *record));
    return paths;
}

Shared<WWWFile::Path> AdvertPicture(int64_t configId, std::string_view name) {
    return WWWFile::Path::From(
        Core::AppStorage::ToImagePath(Config::GetString(configId, ""), CdnLoader::DirnameAds(), name));
}

Shared<WWWFile::Handle> LoadTextureAsset(const Shared<WWWFile::Path>& path) {
    // Fixes the resource type, which leaves a function of the path alone, as the load rule needs.
    return Asset::Load(path, WWWFile::ResourceType::Texture);
}

CdnLoader::Group Find(const std::string& name) {
    // Lookups insist on an open service, while Release below quietly does nothing without one.
    CdnLoader::RequireOpen();
    return Resources::GetResources(name);
}

bool AreLoaded(Names names) {
    // Stops at the first group that is not there, so a set counts as loaded only when complete.
    return std::ranges::all_of(names, [](const std::string& name) { return Find(name) != nullptr; });
}

void Release(Names names) {
    // Lets owners release their groups late, after the service has closed, without a check of
    // their own.
    if (!CdnLoader::IsOpened()) return;
    for (const std::string& name : names) Resources::Unload(name);
}

void ReleaseEach(Family family) {
    // Groups that are not loaded are asked for too, so one still on its way is also released. The
    // loop unloads as it goes and relies on a list that unloading does not alter.
    for (const CdnLoader::Group& group : Resources::GetResourcesAll(/*isLoadedOnly=*/false)) {
        if (group->Name().starts_with(family.prefix)) Release({group->Name()});
    }
}

}  // namespace

// Owns the sprite store and describes groups to Resources. The groups themselves are not kept
// here, which is why closing has to release them by name.
class CdnLoader::_Singleton final : public ISingleton {
public:
    /// Small skins and pack covers are left to those who loaded them.
    void CloseSingleton() override {
        UnloadComposer();
        UnloadAllSpecificComposers();
        UnloadAllPianoIcons();
        UnloadAllPianoSkins();
        UnloadShopImages();
        UnloadAllMedals();
    }

    /// The rules share the sprites, since a group may outlive the service.
    Resources::Arg Describe(std::string name, Paths paths, Engine::Rect pixelOffset = {}) const {
        // Nothing is loaded yet; this only describes the group. Both sprite rules capture the same
        // store, so a sprite is given back to the one that made it.
        return {
            .name = std::move(name),
            .paths = std::move(paths),
            .loadRule = &LoadTextureAsset,
            .parseRule = [sprites = sprites_, pixelOffset](
                             const CdnSprites::Handle& handle) { return sprites->LoadSprite(handle, pixelOffset); },
            .unloadRule = [sprites = sprites_](const Shared<Engine::Sprite>& sprite) { sprites->UnloadSprite(sprite); },
        };
    }

    void Load(std::string name, Paths paths, OnComplete onComplete, OnProgress onProgress) const {
        // A single group takes the same route as several, as a list of one.
        Resources::LoadMultiple({Describe(std::move(name), std::move(paths))}, onComplete, onProgress);
    }

private:
    const Shared<CdnSprites> sprites_ = Engine::MakeShared<CdnSprites>();
};

Shared<Core::ISingleton> CdnLoader::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string CdnLoader::DirnameAds() {
    return Core::AppStorage::SetDirname("res/ads/", false);
}

// Every composer.

void CdnLoader::LoadComposer(OnComplete onComplete, OnProgress onProgress) {
    // Read once for all three groups, so the same position means the same composer in each.
    const auto composers = Composer::Composers();
    const std::vector groups{
        Singleton().Describe(SMALL_COMPOSERS, PictureOfEach(composers, &Composer::SmallImagePath)),
        Singleton().Describe(LARGE_COMPOSERS, PictureOfEach(composers, &Composer::LargeImagePath)),
        Singleton().Describe(BANNER_COMPOSERS, PictureOfEach(composers, &Composer::BannerImagePath), FROM_THE_CORNER),
    };
    // The groups go in one request that shares a single pair of callbacks.
    Resources::LoadMultiple(groups, onComplete, onProgress);
}

bool CdnLoader::IsPrepareComposer() {
    return AreLoaded({SMALL_COMPOSERS, LARGE_COMPOSERS, BANNER_COMPOSERS});
}

CdnLoader::Group CdnLoader::SmallComposers() {
    return Find(SMALL_COMPOSERS);
}

CdnLoader::Group CdnLoader::LargeComposers() {
    return Find(LARGE_COMPOSERS);
}

CdnLoader::Group CdnLoader::BannerComposers() {
    return Find(BANNER_COMPOSERS);
}

void CdnLoader::UnloadComposer() {
    Release({SMALL_COMPOSERS, LARGE_COMPOSERS, BANNER_COMPOSERS});
}

// One composer.

void CdnLoader::LoadSpecificComposer(int64_t code, OnComplete onComplete, OnProgress onProgress) {
    // May be null for an unknown code. PicturesOf then gives no paths, and the three groups are
    // still requested, empty.
    const Shared<Composer> composer = Composer::Get(code);
    const std::vector groups{
        Singleton().Describe(SMALL_COMPOSER.Of(code), PicturesOf(composer, &Composer::SmallImagePath)),
        Singleton().Describe(LARGE_COMPOSER.Of(code), PicturesOf(composer, &Composer::LargeImagePath)),
        Singleton().Describe(BANNER_COMPOSER.Of(code), PicturesOf(composer, &Composer::BannerImagePath)),
    };
    Resources::LoadMultiple(groups, onComplete, onProgress);
}

bool CdnLoader::IsPrepareSpecificComposer(int64_t code) {
    // All three sizes must be there; one missing picture group makes this false.
    return AreLoaded({SMALL_COMPOSER.Of(code), LARGE_COMPOSER.Of(code), BANNER_COMPOSER.Of(code)});
}

CdnLoader::Group CdnLoader::GetSmallSpecificComposer(int64_t code) {
    return Find(SMALL_COMPOSER.Of(code));
}

CdnLoader::Group CdnLoader::GetLargeSpecificComposer(int64_t code) {
    return Find(LARGE_COMPOSER.Of(code));
}

CdnLoader::Group CdnLoader::GetBannerSpecificComposer(int64_t code) {
    return Find(BANNER_COMPOSER.Of(code));
}

void CdnLoader::UnloadSpecificComposer(int64_t code) {
    Release({SMALL_COMPOSER.Of(code), LARGE_COMPOSER.Of(code), BANNER_COMPOSER.Of(code)});
}

void CdnLoader::UnloadAllSpecificComposers() {
    // Finds the groups by prefix, so no list of loaded codes has to be kept.
    for (const Family family : {SMALL_COMPOSER, LARGE_COMPOSER, BANNER_COMPOSER}) ReleaseEach(family);
}

// Pianos.

void CdnLoader::LoadPianoIcon(int64_t code, OnComplete onComplete, OnProgress onProgress) {
    // An unknown piano gives a group without pictures, not an error.
    const Paths paths = PicturesOf(Piano::GetPiano(code), &Piano::IconPath);
    Singleton().Load(PIANO_ICON.Of(code), paths, onComplete, onProgress);
}

bool CdnLoader::IsPreparePianoIcon(int64_t code) {
    // Goes through the getter, so the test and the lookup cannot disagree about the name.
    return GetPianoIcon(code) != nullptr;
}

CdnLoader::Group CdnLoader::GetPianoIcon(int64_t code) {
    return Find(PIANO_ICON.Of(code));
}

void CdnLoader::UnloadPianoIcon(int64_t code) {
    Release({PIANO_ICON.Of(code)});
}

void CdnLoader::UnloadAllPianoIcons() {
    ReleaseEach(PIANO_ICON);
}

void CdnLoader::LoadPianoSkin(int64_t code, OnComplete onComplete, OnProgress onProgress) {
    // Back, body, side: the order of the getters is the order of the paths in the group, so a
    // change here affects whoever reads them by position.
    const Paths paths = PicturesOf(Piano::GetPiano(code), &Piano::BackPath, &Piano::BodyPath, &Piano::SidePath);
    Singleton().Load(PIANO_SKIN.Of(code), paths, onComplete, onProgress);
}

bool CdnLoader::IsPreparePianoSkin(int64_t code) {
    return GetPianoSkin(code) != nullptr;
}

CdnLoader::Group CdnLoader::GetPianoSkin(int64_t code) {
    return Find(PIANO_SKIN.Of(code));
}

void CdnLoader::UnloadPianoSkin(int64_t code) {
    Release({PIANO_SKIN.Of(code)});
}

void CdnLoader::UnloadAllPianoSkins() {
    ReleaseEach(PIANO_SKIN);
}

void CdnLoader::LoadPianoSmallSkin(int64_t code, OnComplete onComplete, OnProgress onProgress) {
    // A separate family from the full skin, so either can be loaded or released without the other.
    const Paths paths = PicturesOf(Piano::GetPiano(code), &Piano::SmallBackPath);
    Singleton().Load(PIANO_SMALL_SKIN.Of(code), paths, onComplete, onProgress);
}

bool CdnLoader::IsPreparePianoSmallSkin(int64_t code) {
    return GetPianoSmallSkin(code) != nullptr;
}

CdnLoader::Group CdnLoader::GetPianoSmallSkin(int64_t code) {
    return Find(PIANO_SMALL_SKIN.Of(code));
}

void CdnLoader::UnloadPianoSmallSkin(int64_t code) {
    Release({PIANO_SMALL_SKIN.Of(code)});
}

void CdnLoader::UnloadAllPianoSmallSkins() {
    // Closing the service does not call this, so those who load small skins must release them.
    ReleaseEach(PIANO_SMALL_SKIN);
}

// Tour packs.

void CdnLoader::LoadTourPackImage(OnComplete onComplete, OnProgress onProgress) {
    std::vector<Resources::Arg> groups;
    // Each pack gets its own group, under the name that LoadSpecificTourPackImage uses, so a
    // single cover can be looked up or released whichever function loaded it.
    for (const auto& pack : Tour::GetExtraPackages()) {
        groups.push_back(Singleton().Describe(TOUR_PACK.Of(pack->Code()), {pack->ImageUrl()}));
    }
    Resources::LoadMultiple(groups, onComplete, onProgress);
}

void CdnLoader::LoadSpecificTourPackImage(int64_t code, OnComplete onComplete, OnProgress onProgress) {
    // Looks the pack up by code and does not go through the extra packages, so it can also serve a
    // pack outside that list.
    const Paths paths = PicturesOf(Tour::GetPackage(code), &TourPackage::ImageUrl);
    Singleton().Load(TOUR_PACK.Of(code), paths, onComplete, onProgress);
}

bool CdnLoader::IsPrepareSpecificTourPackImage(int64_t code) {
    return GetSpecificTourPackImage(code) != nullptr;
}

CdnLoader::Group CdnLoader::GetSpecificTourPackImage(int64_t code) {
    return Find(TOUR_PACK.Of(code));
}

void CdnLoader::UnloadSpecificTourPackImage(int64_t code) {
    Release({TOUR_PACK.Of(code)});
}

void CdnLoader::UnloadTourPackImage() {
    // Covers loaded one by one are released as well, since they share the prefix.
    ReleaseEach(TOUR_PACK);
}

// The shop.

void CdnLoader::LoadShopImages(OnComplete onComplete, OnProgress onProgress) {
    // Each product list becomes one group with its pictures in list order, so a product's position
    // also finds its picture.
    const auto products = [](const char* name, const auto& list) {
        return Singleton().Describe(name, PictureOfEach(list, &Store::Product::ImagePath));
    };
    // Adverts have no product records, so their two paths come from the settings, first and second
    // in that order.
    const Paths adverts{AdvertPicture(CONFIG_ADVERT_PICTURE_1, "1"), AdvertPicture(CONFIG_ADVERT_PICTURE_2, "2")};

    const std::vector groups{
        products(SHOP_TICKETS, Store::TicketProducts()),           products(SHOP_GOLD, Store::GameMoneyProducts()),
        products(SHOP_DIAMONDS, Store::InAppCashProducts()),       Singleton().Describe(SHOP_ADVERTS, adverts),
        products(SHOP_MEMBERSHIPS, Store::SubscriptionProducts()),
    };
    Resources::LoadMultiple(groups, onComplete, onProgress);
}

bool CdnLoader::IsPrepareShopImages() {
    return AreLoaded({SHOP_TICKETS, SHOP_GOLD, SHOP_DIAMONDS, SHOP_ADVERTS});
}

CdnLoader::Group CdnLoader::ShopTicketImages() {
    return Find(SHOP_TICKETS);
}

CdnLoader::Group CdnLoader::ShopGameMoneyImages() {
    return Find(SHOP_GOLD);
}

CdnLoader::Group CdnLoader::ShopInAppCashImages() {
    return Find(SHOP_DIAMONDS);
}

CdnLoader::Group CdnLoader::ShopSubscriptionImages() {
    return Find(SHOP_MEMBERSHIPS);
}

CdnLoader::Group CdnLoader::AdsTicketImages() {
    return Find(SHOP_ADVERTS);
}

void CdnLoader::UnloadShopImages() {
    Release({SHOP_TICKETS, SHOP_GOLD, SHOP_DIAMONDS, SHOP_ADVERTS, SHOP_MEMBERSHIPS});
}

// Medals.

void CdnLoader::LoadMedal(int64_t tier, OnComplete onComplete, OnProgress onProgress) {
    // A tier without a medal picture requests no group. The callbacks are then called at once,
    // progress before completion, so that a caller waiting for them goes on.
    if (const auto path = League::GetMedalPath(tier))
        return Singleton().Load(MEDAL.Of(tier), {path}, onComplete, onProgress);

    onProgress(1);
    onComplete();
}

bool CdnLoader::IsPrepareMedal(int64_t tier) {
    // Completion of LoadMedal alone does not make this true, because a tier without a picture
    // finishes without a group.
    return GetMedal(tier) != nullptr;
}

CdnLoader::Group CdnLoader::GetMedal(int64_t tier) {
    return Find(MEDAL.Of(tier));
}

void CdnLoader::UnloadMedal(int64_t tier) {
    Release({MEDAL.Of(tier)});
}

void CdnLoader::UnloadAllMedals() {
    ReleaseEach(MEDAL);
}

}  // namespace Program::Model::Service::Content
