#pragma once

#include <string>
#include <vector>

#include "toolkit/components/indexed/indexed_values.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// The pages of "How to play". OK turns the page and ends the last; every other answer turns back.
class TutorialPopup : public Popup {
public:
    using IndexedText = Ext::Quelt3D::UI::IndexedText;

    struct Params : Popup::Params {
        struct LayoutData {
            std::string title, top, btnNextText;
            std::vector<std::string> pageTexts;
        };

        std::string backText;
        std::vector<LayoutData> layouts;
    };

    /// The labels of one page.
    using Texts = std::vector<Ref<Engine::Text>>;

    // Set by the scene.
    Ref<Engine::Text> backText;
    Ref<IndexedText> title, top, buttonText;
    std::vector<Texts> pageTexts;
    std::vector<Ref<Ext::Quelt3D::IndexableComponent>> indexableComponents;  ///< All that follows the page.

    int Pages() const { return pages_; }

    /// Ignores a count below 1.
    void SetPages(int count);
    bool IsFirst() const { return index_ == 0; }
    bool IsLast() const { return index_ + 1 >= pages_; }

    void Prev();
    void Next();
    void UpdatePage();
    /// Gives each of the text's looks its string, or none where there are fewer strings than looks.
    static void SetTexts(IndexedText& text, const std::vector<std::string>& strings);
    void OnBack() override { Prev(); }

protected:
    void OnBuild() override;
    bool OnClickOverride(const Ref<Engine::Node>& clicked) override;

private:
    void FillPages(const std::vector<Params::LayoutData>& layouts);

    int pages_ = 0;
    int index_ = 0;
};

}  // namespace Program::View::Pop::Content
