/*
 * Connects the popup's parameters to its texts and its list of account entries, and turns a
 * pressed row into an event of the popup.
 */
#include "screens/my_info/my_info_popup.h"

namespace Program::View::Pop::Content {

void MyInfoPopup::RefreshViewDatas() {
    const Shared<Entries> entries = GetParam<Params>()->viewDatas;
    if (!entries) return;

    // The new entries must be bound before the refresh, since OnRefresh redraws the list from what
    // it holds.
    ResetViewDatas(entries);
    Refresh();
}

void MyInfoPopup::ResetViewDatas(Shared<Entries> viewDatas) {
    if (viewDatas) listView->ToController<List::Controller>()->ResetByViewDataReference(std::move(viewDatas));
}

void MyInfoPopup::WhenCreated() {
    Popup::WhenCreated();
    // The row number itself becomes the event, so row 2 raises Tutorial and the entries must keep
    // the enum's order.
    listView->BindEvent(List::Event::Click, {this, [this](int, const Value& row) { DoEvent(row.As<int>()); }});
}

void MyInfoPopup::OnBuild() {
    Popup::OnBuild();

    const auto p = GetParam<Params>();
    SetMessage(p->message);
    SetNickname(p->nickname);
}

void MyInfoPopup::OnRefresh() {
    Popup::OnRefresh();
    RefreshListView();
}

}  // namespace Program::View::Pop::Content
