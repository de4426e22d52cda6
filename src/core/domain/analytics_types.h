/*
 * Gives fixed numbers to the screens, item sources, item uses and levels that analytics tells
 * apart. Each number is written out, so moving a line changes nothing, but renumbering changes the
 * meaning of values already stored or sent.
 */
#pragma once

namespace Program::Model::Domain::Type::Analytics {

/// A screen, or a step of a flow, that the player has reached.
enum class ViewedContentType {
    FirstLaunch = 0,
    Entry = 1,
    Title = 2,
    Menu = 3,
    // The steps of one play in this mode. The tour and league modes have runs of their own without
    // a common offset: the in-game step is 8 here, 42 for the tour and 61 for the league.
    CollectionPlay = 4,
    CollectionPlaySelectMusic = 5,
    CollectionPlaySetting = 6,
    CollectionPlayTryIngame = 7,
    CollectionPlayIngame = 8,
    CollectionPlayFailed = 9,
    CollectionPlayResult = 10,
    Shop = 11,
    ShopMusicPoint = 12,
    ShopGold = 13,
    ShopJewel = 14,
    ShopSubscription = 15,
    ShopChest = 16,
    ShopClose = 17,
    MyInfo = 18,
    MyInfoChangeNick = 19,
    MyInfoChangePicture = 20,
    // The three Facebook steps and the three Apple steps run in parallel, 3 apart.
    MyInfoDuplicatedFB = 21,
    MyInfoDuplicatedFBDiscard = 22,
    MyInfoDuplicatedFBDeleted = 23,
    MyInfoDuplicatedApple = 24,
    MyInfoDuplicatedAppleDiscard = 25,
    MyInfoDuplicatedAppleDeleted = 26,
    Terms = 27,
    PP = 28,
    TermsAndPolicy = 29,
    Tutorial = 30,
    ComposerStatDetail = 31,
    SyncSetting = 32,
    SyncIngame = 33,
    PianoInventory = 34,
    TourPlay = 35,
    TourNormal = 36,
    TourTechnical = 37,
    TourMaster = 38,
    TourPlaySelectPack = 39,
    TourPlaySelectStage = 40,
    TourPlayTryIngame = 41,
    TourPlayIngame = 42,
    TourPlayFailed = 43,
    TourPlayResult = 44,
    Ranking = 45,
    // The numbers do not follow the course of an advert: the failures 46 and 47 come before the
    // start at 48, so compare by name.
    AdsFailedInitiateByMusicPoint = 46,
    AdsFailedInitiateByNetwork = 47,
    AdsInitiate = 48,
    AdsCheckout = 49,
    AdsViewed = 50,
    AdsFailedFinishByServiceProvider = 51,
    AdsFailedFinishByGameServer = 52,
    AdsFinished = 53,
    // Stands apart from the tour run of 35 to 44, so a check on that range misses it.
    TourPass = 54,
    LeaguePlay = 55,
    LeaguePlayJoin = 56,
    LeaguePlaySeasonOff = 57,
    LeaguePlaySelectMusic = 58,
    LeaguePlaySetting = 59,
    LeaguePlayTryIngame = 60,
    LeaguePlayIngame = 61,
    LeaguePlayFailed = 62,
    LeaguePlayResult = 63,
};

/// Where a gained item came from.
enum class GainSourceType {
    Purchased = 0,
    FreeCharged = 1,
    PostAttachment = 2,
    TourPlayReward = 3,
    CollectionPlayReward = 4,
    LeaguePlayReward = 5,
    WelcomeGift = 6,
    StatUp = 7,
    Achievement = 8,
    TourFirstClear = 9,
    Ads = 10,
    LeagueComfortBenefit = 11,
    LeagueEnd = 12,
};

/// What an item was spent on.
enum class SpentSourceType {
    Purchase = 0,
    // GameModeType numbers the modes differently, so convert by name: a cast would turn its
    // CollectionPlay, 0, into Purchase.
    TourPlay = 1,
    CollectionPlay = 2,
    LeaguePlay = 3,
    PianoUpgrade = 4,
    UseGameItem = 5,
};

/// Whose level has changed.
enum class LevelType {
    Composer = 0,
    User = 1,
    MaxTicketCharge = 2,
    Piano = 3,
    LeagueTier = 4,
};

}  // namespace Program::Model::Domain::Type::Analytics
