#pragma once

#include "toolkit/components/indexed/indexed_values.h"
#include "views/base/elements.h"
#include "views/widgets/next_button.h"

namespace Program::View::Content::PianoInventory {

/// Steps through the list's orders, and names the present one.
class SortButton : public Common::NextButton {
public:
    enum class SortOption { Achievement, Level, Progress };

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::IndexedText> indexedText;
    Ref<Engine::Text> sortBy;

    int Count() const { return indexedText->Count(); }
    /// Starts again at the first.
    void SetTexts(std::vector<std::string> names) {
        indexedText->strings = std::move(names);
        indexedText->ForceIndex(loopIndex_ = 0);
    }
    void SetSortByText(std::string_view caption) { Elements::SetText(sortBy, caption); }

    /// The index of the name that is shown. Setting a negative one does nothing.
    int IndexedText() const { return indexedText->Index(); }
    void SetIndexedText(int index) {
        if (index >= 0) indexedText->SetIndex(index);
    }

    void SetOption(int option) { SetIndexedText(loopIndex_ = option); }
    /// Gives the next option, which after the last is the first.
    int OnClick() {
        SetOption(loopIndex_ + 1 < Count() ? loopIndex_ + 1 : 0);
        return loopIndex_;
    }

private:
    int loopIndex_ = 0;
};

}  // namespace Program::View::Content::PianoInventory
