/*
 * Draws the account entries and carries their presses back to the list. A cell gets its type,
 * social state and caption from its record. Its button calls the onClick delegate, which the
 * list's controller points at the list whenever it takes a cell, and the list then raises Click
 * with the cell's index.
 */
#include "screens/my_info/my_info_list_view.h"

#include "platform/engine/controls/button.h"
#include "views/base/elements.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::MyInfo {

void MyInfoCellView::SetType(Type value) {
    type->SetIndex(static_cast<int>(value));
}

void MyInfoCellView::SetSocialType(SocialType value) {
    socialType->SetIndex(static_cast<int>(value));
    // Only the two Off states can be pressed. This also governs entries that aren't social, which
    // stay pressable through the default AppleOff.
    button->SetInteractable(value == SocialType::AppleOff || value == SocialType::FacebookOff);
}

void MyInfoCellView::SetButtonText(std::string_view text) {
    for (const Ref<Engine::Text>& label : buttonTexts) Elements::SetText(label, text);
}

void MyInfoCellView::OnAwake() {
    button->clicked.Add({this, [this] { onClick(*this); }});
}

std::unique_ptr<Common::BaseCellView::Controller> MyInfoCellView::OnCreateController() {
    return Common::ShowRecordsWith<MyContentsViewDatas>(*this, [this](const auto& entry, int) {
        // Without an entry the cell keeps what it showed before.
        if (!entry) return;

        SetType(entry->type);
        SetSocialType(entry->socialType);
        SetButtonText(entry->text);
    });
}

std::unique_ptr<Common::BaseListView::Controller> MyInfoListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

Ref<Common::BaseCellView> MyInfoListView::Controller::TakeCell(Engine::ListScroller& scroller, int dataIndex) {
    const auto cell = TemplateController::TakeCell(scroller, dataIndex).As<MyInfoCellView>();
    // OnAwake's handler reads onClick at the time of the press, so binding it here, after the
    // button was wired, is enough.
    cell->onClick = {ToListView<MyInfoListView>().Get(), &MyInfoListView::OnClick};
    return cell;
}

}  // namespace Program::View::Content::MyInfo
