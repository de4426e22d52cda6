/*
 * Takes the game's analytics events, turns enums and plays into texts and passes each event to the
 * registered providers in list order. A method packs this work into a lambda and gives it to
 * Report, which runs it at once and logs the event's name and arguments if it throws. Send does
 * the loop over Providers(), so without a provider an event does no more than build its texts.
 * Resumed plays take a detour: ResumeGame stores them, and ResumeGameFlush sends them later.
 */
#include "core/analytics/analyst.h"

#include <utility>

#include "core/analytics/analytics_provider.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

using Provider = Analyst::Provider;

namespace {

// Static, so that it lasts from ResumeGame to ResumeGameFlush. It shares ownership of the plays,
// which therefore stay alive until the flush even if the game has let go of them.
std::vector<Shared<Analyst::GameData>>& KeepResumeGameDatas() {
    static std::vector<Shared<Analyst::GameData>> plays;
    return plays;
}

// Whatever can be dereferenced, such as a Play or an optional level, is tested first, so that an
// absent one is written as "Null" and not read. Numbers, enums and strings go straight to ToText.
template <class T>
std::string ArgumentText(const T& argument) {
    if constexpr (requires { *argument; }) {
        if (!argument) return "Null";
    }
    return ToText(argument);
}

/// Runs `send`; `name` and `arguments` describe the event if that throws.
template <class Send, class... Arguments>
void Report(std::string_view name, Send send, const Arguments&... arguments) {
    // The conversion to texts has to happen inside `send`, not in the arguments of Report, or a
    // failure there would escape this block.
    try {
        send();
    } catch (const std::exception& error) {
        // Built only after a failure, so an event that succeeds pays nothing for its description.
        // A failed Level call without a previous level ends in ", Null)".
        const std::vector<std::string> texts{ArgumentText(arguments)...};
        Log::Warning(Format("ANALYST:{0}({1})\nEXCEPT:{2}", name, Join(", ", texts), error));
    }
}

// The parameter types are taken from the member pointer alone, and each argument converts to what
// the provider expects. Without type_identity_t, a std::string given for a const std::string&
// would be deduced as two different types and would not compile.
template <class... Parameters>
void Send(void (Provider::*event)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    // A provider that throws ends the loop: those before it have received the event, those after
    // it do not.
    for (const Shared<Provider>& provider : Analyst::Providers()) ((*provider).*event)(arguments...);
}

// The values must stand in the order of the PlayTexts fields. All nine are strings, so a swapped
// pair would still compile.
Provider::PlayTexts TextsOf(Analyst::Play play) {
    return {play->ModeName(), play->Pattern(), play->Tag(),        play->Speed(),       play->NoteVisible(),
            play->Items(),    play->Piano(),   play->PianoLevel(), play->ComposerStat()};
}

}  // namespace

Analyst::Hooks& Analyst::GetHooks() {
    static Hooks hooks;
    return hooks;
}

// Callers add to this list in place; its order is the order in which providers receive an event.
std::vector<Shared<Provider>>& Analyst::Providers() {
    static std::vector<Shared<Provider>> providers;
    return providers;
}

void Analyst::AcceptTerms() {
    Report("AcceptTerms", [] { Send(&Provider::AcceptTerms); });
}

void Analyst::CompletedRegistration(AuthProviderType provider) {
    // The typed pointer picks the overload with one text. A bare &Provider::CompletedRegistration
    // names both overloads, and Send could not deduce its parameters from it.
    void (Provider::*event)(Text) = &Provider::CompletedRegistration;
    Report("CompletedRegistration", [&] { Send(event, GetAuthProviderString(provider)); }, provider);
}

void Analyst::CompletedRegistration(AuthProviderType provider, AuthProviderType previous) {
    void (Provider::*event)(Text, Text) = &Provider::CompletedRegistration;
    const auto send = [&] { Send(event, GetAuthProviderString(provider), GetAuthProviderString(previous)); };
    Report("CompletedRegistration", send, provider, previous);
}

void Analyst::CompletedLogin(AuthProviderType provider, int64_t userObjectId) {
    const auto send = [&] { Send(&Provider::CompletedLogin, GetAuthProviderString(provider), userObjectId); };
    Report("CompletedLogin", send, provider, userObjectId);
}

void Analyst::CompletedTutorial() {
    Report("CompletedTutorial", [] { Send(&Provider::CompletedTutorial); });
}

void Analyst::Level(LevelType type, Text content, int level, std::optional<int> previousLevel) {
    // An absent previous level is passed on as an empty optional, so a provider can tell it from
    // level 0.
    const auto send = [&] { Send(&Provider::Level, GetLevelTypeString(type), content, level, previousLevel); };
    Report("Level", send, type, content, level, previousLevel);
}

void Analyst::Equip(Text contentType, Text content, Text previousContent) {
    const auto send = [&] { Send(&Provider::Equip, contentType, content, previousContent); };
    Report("Equip", send, contentType, content, previousContent);
}

void Analyst::ItemInitiatedCheckout(Text itemType, Text product, int amount, PaymentType payment, double price) {
    // The provider gets the payment by its reported name, such as "Jewel", while Report is given
    // the enum itself.
    const auto send = [&] {
        Send(&Provider::ItemInitiatedCheckout, itemType, product, amount, GetPaymentTypeString(payment), price);
    };
    Report("ItemInitiatedCheckout", send, itemType, product, amount, payment, price);
}

void Analyst::ItemCheckout(Text itemType, Text product, int amount, PaymentType payment, double price,
                           bool purchasable) {
    const auto send = [&] {
        Send(&Provider::ItemCheckout, itemType, product, amount, GetPaymentTypeString(payment), price, purchasable);
    };
    Report("ItemCheckout", send, itemType, product, amount, payment, price, purchasable);
}

void Analyst::ItemPurchased(Text itemType, Text product, int amount, PaymentType payment, double price) {
    const auto send = [&] {
        Send(&Provider::ItemPurchased, itemType, product, amount, GetPaymentTypeString(payment), price);
    };
    Report("ItemPurchased", send, itemType, product, amount, payment, price);
}

void Analyst::ItemPurchasedIAP(Text itemType, Text product, int amount, double price, Text currency,
                               Text transactionId) {
    // There is no payment type here: the price comes with its currency and the transaction id
    // instead, and nothing needs to be put into words.
    const auto send = [&] {
        Send(&Provider::ItemPurchasedIAP, itemType, product, amount, price, currency, transactionId);
    };
    Report("ItemPurchasedIAP", send, itemType, product, amount, price, currency, transactionId);
}

void Analyst::GainCredits(Text itemType, int amount, GainSourceType source, Text sourceContent) {
    const auto send = [&] {
        Send(&Provider::GainCredits, itemType, amount, GetGainSourceString(source), sourceContent);
    };
    Report("GainCredits", send, itemType, amount, source, sourceContent);
}

void Analyst::SpentCredits(Text itemType, Text product, int amount, SpentSourceType source, Text sourceContent) {
    const auto send = [&] {
        Send(&Provider::SpentCredits, itemType, product, amount, GetSpentSourceString(source), sourceContent);
    };
    Report("SpentCredits", send, itemType, amount, source, sourceContent);
}

void Analyst::TryGame(Play play, bool playable) {
    // TextsOf runs once, before the loop in Send, so each provider sees the same texts.
    Report("TryGame", [&] { Send(&Provider::TryGame, TextsOf(play), playable); }, play, playable);
}

void Analyst::PlayGame(Play play) {
    Report("PlayGame", [&] { Send(&Provider::PlayGame, TextsOf(play)); }, play);
}

void Analyst::ClearGame(Play play, int star, int accuracy, int64_t score, MissionState mission) {
    const auto send = [&] { Send(&Provider::ClearGame, TextsOf(play), star, accuracy, score, EnumName(mission)); };
    Report("ClearGame", send, play, star, accuracy, score, mission);
}

void Analyst::FailGame(Play play, FailedReason reason) {
    Report("FailGame", [&] { Send(&Provider::FailGame, TextsOf(play), EnumName(reason)); }, play, reason);
}

void Analyst::SuspendGame(Play play) {
    Report("SuspendGame", [&] { Send(&Provider::SuspendGame, TextsOf(play)); }, play);
}

void Analyst::ResumeGame(Play play) {
    // Keeps the pointer, not a copy of the data, so a change made to the play before the flush
    // shows up in what is sent.
    Report("ResumeGame", [&] { KeepResumeGameDatas().push_back(play); }, play);
}

void Analyst::ResumeGameFlush() {
    // The list is emptied before the first event goes out. A play that is resumed during the flush
    // therefore waits for the next one, and no play is sent twice.
    for (Play play : std::exchange(KeepResumeGameDatas(), {})) {
        // Each play has its own Report, so a failure costs that play alone and the rest are still
        // sent.
        Report("ResumeGameFlush", [&] { Send(&Provider::ResumeGame, TextsOf(play)); }, play);
    }
}

void Analyst::ViewedContent(ViewedContentType content) {
    Report("ViewedContent", [&] { Send(&Provider::ViewedContent, GetViewedContentString(content)); }, content);
}

void Analyst::ViewedContentWithContentId(ViewedContentType content, int64_t contentId) {
    const auto send = [&] {
        // Goes to the same provider method as a screen without an id; the id only lengthens the
        // name. LeaguePlayResult with id 12 arrives as "LeaguePlay.Result.12".
        Send(&Provider::ViewedContent, BindContentIdString(GetViewedContentString(content), contentId));
    };
    Report("ViewedContent", send, content);
}

void Analyst::ViewedContentWithAds(ViewedContentType content, AdPlatformType platform) {
    const auto send = [&] {
        Send(&Provider::ViewedContentWithAds, GetViewedContentString(content), GetAdPlatformString(platform));
    };
    Report("ViewedContent", send, content);
}

}  // namespace Program::Model::Service::Implement
