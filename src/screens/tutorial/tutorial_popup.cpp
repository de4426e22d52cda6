/*
 * Runs a popup of several pages on one index. OnBuild fills the texts of all pages, sets the page
 * count and starts at page 0. From then on a click moves the index by one at most, and UpdatePage
 * passes it to the indexed components.
 */
#include "screens/tutorial/tutorial_popup.h"

#include "foundation/containers/array_extension.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

using Ext::Collection::ArrayExtension;

void TutorialPopup::SetPages(int count) {
    // With no component to turn, the count stays as it was; at 0, IsLast holds at once and the
    // first OK ends the popup.
    if (count > 0 && !indexableComponents.empty()) pages_ = count;
}

void TutorialPopup::Prev() {
    if (IsFirst()) return;

    --index_;
    UpdatePage();
}

void TutorialPopup::Next() {
    if (IsLast()) return;

    ++index_;
    UpdatePage();
}

void TutorialPopup::UpdatePage() {
    SetBtnCancelEnable(!IsFirst());
    for (const auto& component : indexableComponents) component->ForceIndex(index_);
}

void TutorialPopup::SetTexts(IndexedText& text, const std::vector<std::string>& strings) {
    for (int look = 0; look < text.Count(); ++look) text.strings[look] = ArrayExtension::GetAtSafe(strings, look);
}

void TutorialPopup::OnBuild() {
    Popup::OnBuild();

    const auto p = GetParam<Params>();
    Elements::SetText(backText, p->backText);
    FillPages(p->layouts);
    SetBtnOkVisible(true);
    SetBtnCancelVisible(true);

    SetPages(static_cast<int>(p->layouts.size()));
    index_ = 0;
    UpdatePage();
}

bool TutorialPopup::OnClickOverride(const Ref<Engine::Node>& clicked) {
    // With three pages, the first two clicks on OK return false and move the index to 2; the third
    // returns true.
    if (!IsBtnOk(clicked)) {
        Prev();
        return false;
    }
    if (IsLast()) return true;

    Next();
    return false;
}

void TutorialPopup::FillPages(const std::vector<Params::LayoutData>& layouts) {
    // The strings are appended below, so old ones would shift every page's text.
    for (const auto& text : {title, top, buttonText}) text->strings.clear();

    for (int page = 0; const Params::LayoutData& layout : layouts) {
        title->strings.push_back(layout.title);
        top->strings.push_back(layout.top);
        buttonText->strings.push_back(layout.btnNextText);

        const Texts labels = ArrayExtension::GetAtSafe(pageTexts, page++);
        for (int line = 0; const auto& label : labels)
            Elements::SetText(label, ArrayExtension::GetAtSafe(layout.pageTexts, line++));
    }
}

}  // namespace Program::View::Pop::Content
