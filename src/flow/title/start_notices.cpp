#include "flow/title/start_notices.h"

#include <deque>

#include "content/settings/locale_code.h"
#include "platform/engine/storage/preferences.h"

namespace Program::Presents {

std::optional<StartNotice> SettingsResetNotice() {
    using Model::Domain::Code::LocaleCode;
    if (!Engine::Preferences::WereReset()) return std::nullopt;
    return StartNotice{.titleId = LocaleCode::PREFERENCES_RESET_TITLE,
                       .messageId = LocaleCode::PREFERENCES_RESET_MSG,
                       .buttonId = LocaleCode::BUTTON_OK};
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
