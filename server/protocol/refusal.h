#pragma once

namespace Server {

/// The codes that this server answers with.
enum class Code {
    Success = 100,

    InvalidRequest = -101,
    InternalError = -102,
    TokenNotCreated = -106,
    InvalidToken = -107,
    ClientUpdateRequired = -110,

    NoAuthentication = -200,
    IncorrectAuthentication = -201,
    NicknameLength = -202,
    BadNickname = -203,
    NoUser = -204,
    UserExists = -206,
    NicknameTaken = -207,
    AuthenticationExists = -208,
    NotEnoughDiamonds = -209,
    NotEnoughGold = -210,
    NotEnoughTickets = -211,
    ProviderRefused = -212,
    AdvertLimit = -216,
    MessageLength = -218,

    InvalidReceipt = -300,
    ReceiptUsed = -302,
    NotForSale = -303,

    NoSession = -400,
    LockedPattern = -401,
    InvalidSession = -402,
    LockedStage = -403,
    NoPack = -404,
    NotEnoughItems = -405,

    PianoNotOwned = -500,
    PianoAtTopLevel = -502,
    PianoUnavailable = -503,

    MessageOpened = -600,
    MessageExpired = -601,
    NoMessage = -602,

    SeasonMustEnd = -700,
    SeasonAlreadyEnded = -701,
    AlreadyInLeague = -702,
    NotLeagueMusic = -704,
    NotInLeague = -705,
    SeasonNotOver = -706,

    // Not of the game server's own codes: the request changed nothing because the database could not take it.
    StorageFull = -901,
    StorageDamaged = -902,
};

/// Thrown to refuse a request. Its transaction is rolled back, so a refusal changes nothing.
struct Refusal {
    Code code;
};

inline void Require(bool condition, Code otherwise = Code::InvalidRequest) {
    if (!condition) throw Refusal{otherwise};
}

}  // namespace Server
