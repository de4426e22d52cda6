#pragma once

#include <string>
#include <vector>

#include "screens/lobby/select_tour/select_tour_cover_flow.h"
#include "views/widgets/common_button.h"
#include "views/widgets/current_max_text_label.h"

namespace Program::View::Content::Lobby {

/// Where the player picks a tour pack.
class SelectTourPage : public BaseView {
public:
    using ListView = SelectTourPageUnit::SelectTourCoverFlowListView;
    using ViewDatas = SelectTourPageUnit::SelectTourViewDatas;

    enum class ButtonState { Select, Unlock };

    /// All but Back carry the pack's index.
    enum class Event { SelectPack, Focused, OutOfFocused, DetectNextFocus, Next, Back };

    // Set by the scene.
    Ref<ListView> selectTourListView;
    Ref<Engine::Text> title, packCollectText, progressionText, progressionPercent;
    Ref<Common::CurrentMaxTextLabel> currentMax;
    Ref<Engine::Image> gauge;
    Ref<Common::CommonButton> nextButton;
    Ref<Engine::Button> btnBack;
    Ref<Ext::Quelt3D::UI::SoftMask> reflectionMask, sideMask;

    /// Keeps the scroll position and the selection.
    void ResetViewDatas(Shared<ViewDatas> viewDatas);

    /// With `outOfFocus` the selected pack is left first.
    void SetFocus(int index, bool anim, bool outOfFocus);
    void ResetPosition() { selectTourListView->SetPosition(0); }
    int SelectedIndex() const { return selectTourListView->SelectedIndex(); }

    void SetTitle(std::string_view text) { Elements::SetText(title, text); }
    void SetPackCollectText(std::string_view text) { Elements::SetText(packCollectText, text); }
    void SetProgressionText(std::string_view text) { Elements::SetText(progressionText, text); }
    Common::CurrentMaxTextLabel& CurrentMax() const { return *currentMax; }

    void SetProgressionPercentFormat(std::string format) { progressionPercentFormat_ = std::move(format); }

    /// Nothing without a format.
    void SetProgressionPercent(float percent);

    /// From 0 to 1.
    void SetProgressionAmount(float amount);

    /// In the order of ButtonState. A state without a text leaves the caption as it is.
    void SetNextButtonTexts(std::vector<std::string> texts) { nextButtonTexts_ = std::move(texts); }
    void SetButtonState(ButtonState state);

protected:
    void WhenCreated() override;

private:
    std::string progressionPercentFormat_;
    std::vector<std::string> nextButtonTexts_;
};

}  // namespace Program::View::Content::Lobby
