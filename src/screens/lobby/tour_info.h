/*
 * Declares a panel whose difficulty is kept as state, while its texts go straight to the widgets.
 * The stored difficulty picks the indexed looks at once and is read again when the labels are set,
 * so the state has to be set before the labels.
 */
#pragma once

#include <vector>

#include "screens/labels/composer_info.h"
#include "views/base/base_view.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Lobby::MainPageUnit {

/// A panel about one stage of the tour.
class TourInfo : public BaseView {
public:
    // The values serve as indices into the looks, so their order must match that of the scene's
    // components.
    enum class Difficult { Easy, Normal, Technical, Master };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableDifficultState;
    std::vector<Ref<Common::DifficultLabel>> difficultLabels;
    Ref<Common::CommonButton> button;
    Ref<Engine::Text> tourText, stageText, buttonText;
    Ref<Common::ComposerInfo> composer;

    Difficult GetDifficultState() const { return difficult_; }
    void SetDifficultState(Difficult difficult);

    /// At the difficulty that was last set.
    void SetDifficultLabels(uint32_t level, bool unknownLevel);

    void SetTourText(std::string_view text) { Elements::SetText(tourText, text); }
    void SetStageText(std::string_view text) { Elements::SetText(stageText, text); }
    void SetButtonText(std::string_view text) { Elements::SetText(buttonText, text); }
    const Ref<Common::CommonButton>& Button() const { return button; }
    const Ref<Common::ComposerInfo>& Composer() const { return composer; }

private:
    // Only the starting value: the looks are not switched to it until SetDifficultState is called.
    Difficult difficult_ = Difficult::Easy;
};

}  // namespace Program::View::Content::Lobby::MainPageUnit
