#pragma once

#include <cstdint>
#include <string>

#include "core/singleton/singleton.h"
#include "net/cdn/cdn_resources.h"
#include "platform/engine/graphics/sprite.h"

namespace Program::Model::Service::Content {

/// The downloaded pictures of the screens, as named groups of sprites. A group stays until each of its loads has had
/// its unload, and a picture has one sprite however many groups hold it.
///
///     CdnLoader::LoadPianoIcon(code, [code] { Show(CdnLoader::GetPianoIcon(code)->DataAt(0)); });
///
/// A group reads as null until it is loaded; a picture that failed to download is a null sprite in it. The unloads do
/// nothing while the service is closed, and an UnloadAll takes back one load of each group of its kind.
class CdnLoader : public Core::ContentsSingleton<CdnLoader> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Resources = Ext::Quelt3D::Cdn::CdnResources<Engine::Shared<Engine::Sprite>>;
    using Group = Resources::Group;
    using OnComplete = Engine::Action;
    using OnProgress = Resources::OnProgress;

    static std::string DirnameAds();

    // Every composer, in the catalogue's order.
    static void LoadComposer(OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPrepareComposer();
    static Group SmallComposers();
    static Group LargeComposers();
    static Group BannerComposers();
    static void UnloadComposer();

    // One composer.
    static void LoadSpecificComposer(int64_t code, OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPrepareSpecificComposer(int64_t code);
    static Group GetSmallSpecificComposer(int64_t code);
    static Group GetLargeSpecificComposer(int64_t code);
    static Group GetBannerSpecificComposer(int64_t code);
    static void UnloadSpecificComposer(int64_t code);
    static void UnloadAllSpecificComposers();

    // A piano's portrait.
    static void LoadPianoIcon(int64_t code, OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPreparePianoIcon(int64_t code);
    static Group GetPianoIcon(int64_t code);
    static void UnloadPianoIcon(int64_t code);
    static void UnloadAllPianoIcons();

    // A piano's back, body and side, in that order.
    static void LoadPianoSkin(int64_t code, OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPreparePianoSkin(int64_t code);
    static Group GetPianoSkin(int64_t code);
    static void UnloadPianoSkin(int64_t code);
    static void UnloadAllPianoSkins();

    // A piano's small back.
    static void LoadPianoSmallSkin(int64_t code, OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPreparePianoSmallSkin(int64_t code);
    static Group GetPianoSmallSkin(int64_t code);
    static void UnloadPianoSmallSkin(int64_t code);
    static void UnloadAllPianoSmallSkins();

    // The cover of one extra tour pack, or a group for each of them.
    static void LoadSpecificTourPackImage(int64_t code, OnComplete onComplete = {}, OnProgress onProgress = {});
    static void LoadTourPackImage(OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPrepareSpecificTourPackImage(int64_t code);
    static Group GetSpecificTourPackImage(int64_t code);
    static void UnloadSpecificTourPackImage(int64_t code);
    static void UnloadTourPackImage();

    // The shop's products, in the order of their lists, and its two advert pictures.
    static void LoadShopImages(OnComplete onComplete = {}, OnProgress onProgress = {});
    /// Does not wait for the memberships.
    static bool IsPrepareShopImages();
    static Group ShopTicketImages();
    static Group ShopGameMoneyImages();
    static Group ShopInAppCashImages();
    static Group ShopSubscriptionImages();
    static Group AdsTicketImages();
    static void UnloadShopImages();

    // The medal of a league tier. One without a picture completes at once, and has no group.
    static void LoadMedal(int64_t tier, OnComplete onComplete = {}, OnProgress onProgress = {});
    static bool IsPrepareMedal(int64_t tier);
    static Group GetMedal(int64_t tier);
    static void UnloadMedal(int64_t tier);
    static void UnloadAllMedals();
};

}  // namespace Program::Model::Service::Content
