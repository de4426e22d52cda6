#pragma once

namespace Program::Model::Domain::Type {

/// What an item of the economy is. `InAppCash` is diamonds, `GameMoney` gold.
enum class ItemCategoryType {
    None = -1,
    InAppCash = 0,
    GameMoney = 1,
    Ticket = 2,
    Pattern = 3,
    Piano = 4,
    Shield = 5,
    EnergyBonus = 6,
    Subscription = 7,
    TicketPass = 8,
    NicknameReset = 9,
    PianoUpgrade = 10,
    TourPack = 11,
};

/// What a product is paid with. `Cash` is real money, through the app store.
enum class PaymentType {
    Cash = -1,
    None = 0,
    InAppCash = 1,
    GameMoney = 2,
    Ticket = 3,
};

/// How far an app-store purchase has come.
enum class BillingStatusType {
    Begin = 0,
    Complete = 1,
};

/// The network that served a rewarded advert.
enum class AdPlatformType {
    APPLOVIN = 1,
};

}  // namespace Program::Model::Domain::Type
