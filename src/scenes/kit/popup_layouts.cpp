/*
 * Three layout controllers shape a dialog by writing positions and sizes in Arrange, each in a
 * single axis pass. The title and the answers are settled in the horizontal pass, from text and
 * button widths. The panel's height follows in the vertical one, from what the body asks for.
 */
#include "scenes/kit/popup_layouts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/text/text.h"

namespace Kit {

using Engine::Axis;
using Engine::RectTransform;

namespace {

constexpr float TITLE_MARGIN = 64;  ///< Clear of the close cross.
constexpr float BUTTON_GAP = 24;
constexpr float TALLEST_PANEL = 608;

void MoveToX(RectTransform& rect, float x) {
    // Skips the write when x is already right, and leaves y as it stands.
    if (rect.AnchoredPosition().x != x) rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

void TitleLayout::Arrange(Axis axis) {
    if (axis != Axis::Horizontal) return;

    Engine::Text& title = *popup->titleLabel;
    const float room = GetRectTransform().Size().x - 2 * TITLE_MARGIN;
    // Two units of slack over the rounded text width, but never more than the panel less both
    // margins: a 640 wide panel leaves 512.
    const float width = std::min(std::ceil(title.PreferredWidth()) + 2, room);
    title.GetRectTransform().SetWidth(width);
    flourish->SetEnabled(popup->TitleVisible() && !title.GetText().empty());

    if (popup->IconVisible()) {
        MoveToX(title.GetRectTransform(), width / 2);
        popup->ResetIconTitlePosition();
    } else {
        MoveToX(title.GetRectTransform(), 0);
        MoveToX(popup->titleBase->GetRectTransform(), 0);
    }
}

void AnswersLayout::Arrange(Axis axis) {
    if (axis != Axis::Horizontal) return;

    // Starts one gap short, since n buttons have n - 1 gaps. Two of 224 give 472, so they are
    // centred at -124 and 124.
    float total = -BUTTON_GAP;
    for (const auto& button : buttons) {
        if (button->GetNode().IsActive()) total += button->Size().x + BUTTON_GAP;
    }

    float left = -total / 2;
    for (const auto& button : buttons) {
        if (!button->GetNode().IsActive()) continue;

        MoveToX(*button, left + button->Size().x / 2);
        left += button->Size().x + BUTTON_GAP;
    }
}

void PanelLayout::Arrange(Axis axis) {
    const auto params = popup->GetParam();
    // A height given at the opening wins. Null params count as no height.
    if (axis != Axis::Vertical || (params && params->contentsHeight > 0)) return;

    // Even, so that the edges of a centred panel fall on whole units.
    const float wished = body->IsActive() ? Engine::Layout::WishOf(*body, axis).preferred : 0;
    // A wish of 301 with a rest of 220 gives 522.
    const float height = std::min(2 * std::ceil((wished + rest) / 2), TALLEST_PANEL);
    if (GetRectTransform().Size().y != height) GetRectTransform().SetHeight(height);
}

}  // namespace Kit
