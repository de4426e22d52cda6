// The popups that announce what the player has received.
#include <algorithm>

#include "account/pictures/common_resources.h"
#include "account/store/products.h"
#include "content/composers/composer.h"
#include "content/music/music.h"
#include "content/piano/piano.h"
#include "content/tour/tour_package.h"
#include "controllers/busy.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/shop/shop_steps.h"
#include "controllers/without_top_bar.h"
#include "core/app/app.h"
#include "flow/convert_helper.h"
#include "screens/reward/reward_pattern_popup.h"
#include "screens/reward/reward_piano_popup.h"
#include "screens/reward/reward_popup.h"
#include "screens/reward/reward_subscribe_popup.h"
#include "screens/shop/passes/benefits_popup.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace ShopSteps;
using namespace View::Pop::Content;
using Engine::Action;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using View::BackgroundAnimateImage;
using View::Pop::Popup;
using RewardTexts = ShopController::RewardTexts;
using Situation = ShopController::RewardSituation;

namespace {

constexpr const char* REWARD_SOUND = "reward.a";
constexpr const char* MEMBERSHIP_SOUND = "purchased_vip.a";
constexpr float COMMENT_INTERVAL_SECONDS = 0.66f;

// Holds phrases and not finished texts, so the words are looked up when Get is called.
struct Wording {
    Phrase title, message, ok;
    int titlePos;

    RewardTexts Get() const { return {title.Get(), message.Get(), ok.Get(), titlePos}; }
};

constexpr Phrase CONGRATULATION{6000005, "CONGURATUATION"};
constexpr Phrase REWARD_TITLE{6000004, "REWARDS"};
constexpr Phrase LEAGUE_TITLE{20005000, "REWARDS"};
constexpr Phrase REWARD_OK{6000006, "OK"};

constexpr Wording PURCHASED{{6000001, "PURCHASED"}, {6000002, "SUCCESSFULLY"}, {6000003, "OK"}, 0};
constexpr Wording REWARD{REWARD_TITLE, CONGRATULATION, REWARD_OK, 1};
// Shares its ids and title position with REWARD; only the literal given for the message differs.
constexpr Wording UNLOCKED{REWARD_TITLE, {CONGRATULATION.id, "CONGRATURATION"}, REWARD_OK, 1};
constexpr Wording ADVERT{{5006001, "REWARDS"}, {5006002, "ADVERTISEMENT"}, {5006004, "OK"}, 1};
constexpr Wording LEAGUE{LEAGUE_TITLE, CONGRATULATION, REWARD_OK, 1};
constexpr Wording LEAGUE_END{LEAGUE_TITLE, {20005004, "LEAGUE REWARD END"}, REWARD_OK, 1};
constexpr Wording STAGE_CLEAR{{6004001, "STAGE CLEAR"}, {6004002, "REWARDS"}, {6004004, "OK"}, 2};
constexpr Wording STAGE_CLEAR_PATTERN{{6005001, "STAGE CLEAR"}, {6005002, "UNLOCK SONG"}, {6005004, "OK"}, 2};
constexpr Wording STAGE_CLEAR_PIANO{{6006001, "STAGE CLEAR"}, {6006002, "UNLOCK PIANO"}, {6006004, "OK"}, 2};
constexpr Wording ACHIEVEMENT{{6007001, "ACHIEVEMENT SUCCESS"}, {6007002, "REWARDS"}, {6007003, "OK"}, 3};

constexpr Phrase QUANTITY_FORMAT{6004003, "+{0}"};
constexpr Phrase PATTERN_TIP{6005003, "Inventory_"};
constexpr Phrase PIANO_TIP{6006003, "Collection_"};
constexpr Phrase MEMBERSHIP_NAME{6000009, "Prestige Membership_"};
constexpr Phrase TOUR_UNLOCK{20000057, "TOUR UNLOCK_"};
/// A pack's own pieces, not every play as with a membership.
constexpr Phrase PACK_PLAYS_FREE{20000058, "ITS PIECES\nPLAY FREE_"};

// Fetching the texts plays the sound as well, so this is to be called once for a popup.
RewardTexts Announce(const Wording& wording) {
    PlaySound(REWARD_SOUND);
    return wording.Get();
}

// Chosen by what was bought: a membership has its own sound, game money sounds like a reward, and
// the rest share one.
const char* PurchaseSoundOf(ItemImageType itemType) {
    if (itemType == ItemImageType::Subscription) return MEMBERSHIP_SOUND;
    return itemType == ItemImageType::GameMoney ? REWARD_SOUND : "purchased.a";
}

// A plain reward and a cleared stage have wording of their own for an unlock. Other situations
// take the general texts; as no item type is passed, a purchase then makes no sound here.
RewardTexts UnlockTexts(Situation situation, const Wording& forStageClear) {
    if (situation == Situation::Reward) return Announce(UNLOCKED);
    if (situation == Situation::StageClear) return Announce(forStageClear);
    return ShopController::InitRewardPopupGenericDatas(situation, std::nullopt);
}

template <class PopupType>
Shared<typename PopupType::Params> ParamsWith(const RewardTexts& texts) {
    const auto p = MakeShared<typename PopupType::Params>();
    p->title = texts.title;
    p->message = texts.message;
    p->btnOkText = texts.okText;
    // The assignment is compiled only for popups that derive from RewardBasePopup, which lets the
    // same template serve the others.
    if constexpr (std::derived_from<PopupType, RewardBasePopup>) p->titleLocaleType = texts.titlePos;
    return p;
}

void OpenPatternPopup(const RewardTexts& texts, const Music& music,
                      const std::vector<ShopController::RewardPatternData>& patterns, const Action& onClosed) {
    const auto p = ParamsWith<RewardPatternPopup>(texts);
    p->tip = PATTERN_TIP.Get();
    p->composerName = music.GetComposer()->Name();
    p->songTitle = music.TwoLinesTitle();
    // The composer's pictures must be loaded by now; the caller opens this popup from the callback
    // of that load.
    p->composerIcon = PictureAt(CdnLoader::GetLargeSpecificComposer(music.GetComposer()->Code()), 0);
    p->backBtnLock = true;
    // A pattern that cannot be found is left out, so the popup may list fewer than the reward
    // names. An empty list still opens it.
    for (const auto& [type, id] : patterns) {
        if (const auto pattern = Music::GetPatternByType(id, type)) {
            p->difficultDatas.push_back(ConvertHelper::ToDifficultData(*pattern));
        }
    }

    Popup::Open("Content/RewardPatternPopup", p, WhenClosed(onClosed), {},
                CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_RewardPatternPopup));
}

void OpenPianoPopup(const RewardTexts& texts, const Piano& piano, const Action& onClosed) {
    using enum Model::Domain::Type::AdvantageType;

    const auto p = ParamsWith<RewardPianoPopup>(texts);
    p->tip = PIANO_TIP.Get();
    p->pianoIcon = PictureAt(CdnLoader::GetPianoIcon(piano.Code()), 0);
    p->achieveName = piano.GetAchieveName();
    // A hidden piano shows its separate hidden description instead of the one for its achievement.
    p->achieveDescription = piano.Hidden() ? piano.GetHiddenDescription() : piano.GetAchieveDescription();
    p->backBtnLock = true;
    for (int index = 0; index < piano.GetOptionCount(); ++index) {
        const auto option = piano.GetOption(index);
        p->options.push_back({static_cast<int>(option->Type()), option->Label(), option->DefaultValue()});
    }
    // The same five formats are passed whatever options the piano has. The list is not keyed by
    // type, so its order matters.
    for (const auto type : {ScoreBonus, GoldBonus, ExpBonus, EnergyBonus, AutoShield}) {
        p->bonusFormats.push_back(Piano::Option::GetFormat(type));
    }

    // Without a skin the present background stays. The caller's `finish` deals with restoring it,
    // so nothing is undone here.
    if (const auto skin = PictureAt(CdnLoader::GetPianoSkin(piano.Code()), 0)) {
        BackgroundAnimateImage::SetCurrentSprite(skin);
    }
    Popup::Open("Content/RewardPianoPopup", p, WhenClosed(onClosed), {},
                CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_RewardPianoPopup));
}

/// Loads one of the two popups that stand before the membership's background, and opens it to a fanfare.
void Celebrate(const std::string& name, const Shared<Popup::Params>& p, const char* errorTag, const Action& onClosed) {
    // The indicator starts as this callback is built, ahead of the load, and ends first thing when
    // the load answers.
    const auto onLoaded = [=, endBusy = BeginBusy()](const Ref<Popup>& popup) {
        endBusy();
        // The background has not been touched at this point, so the plain callback is enough.
        if (!popup) return onClosed();

        // Made after the load but before the background is replaced. It serves both as the second
        // argument of TryShow and as the closing action of the popup.
        const Action finish = RestoringBackground(onClosed);
        TryShow(errorTag, finish, [&] {
            BackgroundAnimateImage::SetBackground(BackgroundAnimateImage::Background::Benefits);
            // The fanfare hangs on the callback that receives the popup, so it does not sound
            // while the popup is still loading.
            popup->Open(p, WhenClosed(finish), [](const Ref<Popup>&) { PlaySound(MEMBERSHIP_SOUND); });
        });
    };
    Popup::LoadAsync(Model::Service::App::CreateGenerationSignal(), name, /*foremost=*/false, onLoaded);
}

}  // namespace

RewardTexts ShopController::InitRewardPopupGenericDatas(RewardSituation situation,
                                                        std::optional<ItemImageType> itemType) {
    // Only a purchase depends on the item type, and without one it stays silent. The listed
    // rewards play the reward sound with their own wording; a situation without a case, the
    // league's included, takes the plain reward texts.
    switch (situation) {
        case Situation::Purchased:
            if (itemType) PlaySound(PurchaseSoundOf(*itemType));
            return PURCHASED.Get();
        case Situation::StageClear: return Announce(STAGE_CLEAR);
        case Situation::Achievement: return Announce(ACHIEVEMENT);
        case Situation::Ads: return Announce(ADVERT);
        default: return Announce(REWARD);
    }
}

RewardTexts ShopController::InitLeagueRewardPopupGenericDatas(std::optional<GainSourceType> source) {
    // A missing source compares unequal to LeagueEnd, so it gets the ordinary league wording.
    return Announce(source == GainSourceType::LeagueEnd ? LEAGUE_END : LEAGUE);
}

void ShopController::ShowRewardPopupGeneric(std::optional<GainSourceType> source, RewardSituation situation,
                                            ItemImageType itemType, uint32_t amount,
                                            View::Common::AdditionalCommentPlayer::Comments additionalComments,
                                            Action callback) {
    // The callback is wrapped before anything can fail, and the same wrapped action goes to
    // TryShow and to the popup.
    const Action onClosed = WithoutTopBar(std::move(callback));
    TryShow("SHOPCONTROLLER:SHOW_POP_REWORD_EXCEPT:", onClosed, [&] {
        // Just one of the two functions is evaluated, so one sound plays at most. The league has
        // its own, because its wording depends on the source.
        const auto p = ParamsWith<RewardPopup>(situation == Situation::LeagueReward
                                                   ? InitLeagueRewardPopupGenericDatas(source)
                                                   : InitRewardPopupGenericDatas(situation, itemType));
        p->iconIndex = ConvertHelper::ToRewardIconIndex(itemType);
        p->totalQuantityFormat = QUANTITY_FORMAT.Get();
        p->intervalDuration = COMMENT_INTERVAL_SECONDS;
        // The count ends at the full amount and starts at what the comments leave over: 120 with
        // comments of 15 and 5 runs from 100 to 120. The smaller value is subtracted because the
        // numbers are unsigned: 10 with a comment of 15 starts at 0 instead of wrapping round.
        p->totalQuantity = p->endTotalQuantity = amount;
        for (const auto& comment : additionalComments)
            p->totalQuantity -= std::min(p->totalQuantity, comment->quantity);
        // Moved only after the loop above has read the quantities.
        p->additionalCommentViewDatas = std::move(additionalComments);

        Popup::Open(
            "Content/RewardPopup", p, WhenClosed(onClosed),
            [](const Ref<Popup>& popup) {
                // The popup handed in here may be null, hence the check.
                if (popup) popup->Refresh();
            },
            CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_RewardPopup));
    });
}

void ShopController::ShowRewardPatternPopupGeneric(RewardSituation situation, const Shared<Music>& music,
                                                   const std::vector<RewardPatternData>& patterns, Action callback) {
    static constexpr const char* ERROR_TAG = "SHOPCONTROLLER:SHOW_POP_PATTERN_REWORD_EXCEPT:";

    const Action onClosed = WithoutTopBar(std::move(callback));
    TryShow(ERROR_TAG, onClosed, [&] {
        // The texts are fetched before the pictures load, so the sound is heard at the start of
        // the wait and not when the popup appears.
        const RewardTexts texts = UnlockTexts(situation, STAGE_CLEAR_PATTERN);
        const int64_t composer = music->GetComposer()->Code();
        // Pairs the unload with the load below. It holds the composer's code by value, and
        // releases the pictures before the caller goes on.
        const Action finish = [composer, onClosed] {
            CdnLoader::UnloadSpecificComposer(composer);
            onClosed();
        };

        // Capturing by value copies the music pointer and the list of patterns, which are
        // references here and may be gone when the load answers.
        CdnLoader::LoadSpecificComposer(composer, [=, endBusy = BeginBusy()] {
            endBusy();
            // The load may answer after the outer TryShow has returned, so the opening has one of
            // its own. From here on `finish` replaces `onClosed`, as there are pictures to unload.
            TryShow(ERROR_TAG, finish, [&] { OpenPatternPopup(texts, *music, patterns, finish); });
        });
    });
}

void ShopController::ShowRewardPianoPopupGeneric(RewardSituation situation, const Shared<Piano>& piano,
                                                 Action callback) {
    static constexpr const char* ERROR_TAG = "SHOPCONTROLLER:SHOW_POP_PIANO_REWORD_EXCEPT:";

    const Action onClosed = WithoutTopBar(std::move(callback));
    TryShow(ERROR_TAG, onClosed, [&] {
        const RewardTexts texts = UnlockTexts(situation, STAGE_CLEAR_PIANO);
        const int64_t code = piano->Code();

        // Built before either picture is asked for, so the indicator covers both loads. It also
        // copies the texts and the piano pointer for use after them.
        const Action open = [=, endBusy = BeginBusy()] {
            endBusy();
            // Made before OpenPianoPopup puts the piano's skin in the background. Its action
            // unloads the icon and the skin, then hands control back to the caller.
            const Action finish = RestoringBackground([code, onClosed] {
                CdnLoader::UnloadPianoIcon(code);
                CdnLoader::UnloadPianoSkin(code);
                onClosed();
            });
            TryShow(ERROR_TAG, finish, [&] { OpenPianoPopup(texts, *piano, finish); });
        };
        // The pictures load in turn, the icon and then the skin, and the popup opens after the
        // second.
        CdnLoader::LoadPianoIcon(code, [code, open] { CdnLoader::LoadPianoSkin(code, open); });
    });
}

void ShopController::ShowRewardTourPackPopupGeneric(RewardSituation situation, const Package& pack, Action callback) {
    static constexpr const char* ERROR_TAG = "SHOPCONTROLLER:SHOW_POP_TOUR_PACK_REWARD_EXCEPT:";

    const Action onClosed = WithoutTopBar(std::move(callback));
    TryShow(ERROR_TAG, onClosed, [&] {
        // No item type is passed, so a purchase makes no sound at this point; the fanfare in
        // Celebrate is what the player hears. Other situations play the reward sound here, before
        // the popup loads.
        const auto p = ParamsWith<BenefitsPopup>(InitRewardPopupGenericDatas(situation, std::nullopt));
        p->tourPackData = {
            .isOpend = true, .packImagePath = pack->ImageUrl(), .tourPackTypeData = View::Common::TourPackType::Extra};
        // A pack promises two things, the unlocked tour and free play of its own pieces, so it
        // borrows the label type of unlimited play with a narrower caption.
        p->viewDatas = {Benefit(BenefitsLabel::Type::TourUnlock, TOUR_UNLOCK.Get()),
                        Benefit(BenefitsLabel::Type::UnlimitedMusicPoints, PACK_PLAYS_FREE.Get())};
        Celebrate("Content/BenefitsPopup", p, ERROR_TAG, onClosed);
    });
}

void ShopController::ShowRewardVipPopupGeneric(RewardSituation situation,
                                               const Shared<Store::SubscriptionProduct>& vipProduct, Action callback) {
    static constexpr const char* ERROR_TAG = "SHOPCONTROLLER:SHOW_POP_VIP_REWARD_EXCEPT:";

    const Action onClosed = WithoutTopBar(std::move(callback));
    TryShow(ERROR_TAG, onClosed, [&] {
        const auto p = ParamsWith<RewardSubscribePopup>(InitRewardPopupGenericDatas(situation, std::nullopt));
        // The index counts from 0 and the grade from 1: grade 1 becomes index 0, and grade 2 index
        // 1. The product must not be null; ShowMembership checks this before it calls.
        p->productTypeIndex = vipProduct->GradeType() - 1;
        p->term = vipProduct->Name();
        p->productName = MEMBERSHIP_NAME.Get();
        // Nothing needs unloading here, so the wrapped callback goes on as it is, and Celebrate
        // adds the restoring of the background.
        Celebrate("Content/RewardSubscribePopup", p, ERROR_TAG, onClosed);
    });
}

}  // namespace Program::Presents::Helper
