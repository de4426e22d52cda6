#include "flow/title/start_notices.h"

#include <deque>

#include "content/settings/locale_code.h"
#include "net/sign_in/login_token.h"
#include "platform/engine/storage/preferences.h"
#include "platform/services/credentials.h"

namespace Program::Presents {
namespace {

/// The folder keeps a sign-in, even one that cannot be read in this run. An account on the game's own server alone
/// proves nothing: on an empty folder it is another player's.
bool HasPlayedHere() {
    using SNS::ChannelType;
    for (const ChannelType channel : {ChannelType::None, ChannelType::Apple, ChannelType::Facebook}) {
        if (SNS::LoginToken::HasCache(channel)) return true;
    }
    return Engine::Credentials::IsDamaged() || Engine::Credentials::IsKeyringUnreachable();
}

}  // namespace

std::optional<StartNotice> SettingsResetNotice() {
    using Model::Domain::Code::LocaleCode;
    int64_t messageId = 0;
    if (Engine::Preferences::WereReset())
        messageId = LocaleCode::PREFERENCES_RESET_MSG;
    else if (Engine::Preferences::WereMissing() && HasPlayedHere())
        messageId = LocaleCode::PREFERENCES_MISSING_MSG;
    else
        return std::nullopt;
    return StartNotice{
        .titleId = LocaleCode::PREFERENCES_RESET_TITLE, .messageId = messageId, .buttonId = LocaleCode::BUTTON_OK};
}

namespace StartNotices {
namespace {

std::deque<StartNotice>& Pending() {
    static std::deque<StartNotice> pending;
    return pending;
}

}  // namespace

void Set(std::vector<StartNotice> notices) {
    Pending().assign(std::make_move_iterator(notices.begin()), std::make_move_iterator(notices.end()));
}

void Add(StartNotice notice) {
    Pending().push_back(std::move(notice));
}

std::optional<StartNotice> Take() {
    if (Pending().empty()) return std::nullopt;
    StartNotice next = std::move(Pending().front());
    Pending().pop_front();
    return next;
}

}  // namespace StartNotices
}  // namespace Program::Presents
