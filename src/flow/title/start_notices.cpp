#include "flow/title/start_notices.h"

#include <deque>

namespace Program::Presents::StartNotices {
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

}  // namespace Program::Presents::StartNotices
