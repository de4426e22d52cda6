#pragma once

#include "screens/reward/reward_base_popup.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

/// A membership that has begun, or has been extended.
class RewardSubscribePopup : public RewardBasePopup {
public:
    struct Params : RewardBasePopup::Params {
        int productTypeIndex = 0;
        std::string term, productName;
    };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableProductTypes;
    Ref<Engine::Text> productName, term;
    Ref<Ext::Quelt3D::UI::AlignedBox> alignedBox;  ///< Optional.
    std::vector<Ref<Engine::SizeFitter>> fitters;

    /// -1 without looks.
    int ProductTypeIndex() const;
    void SetProductTypeIndex(int index);

    std::string ProductName() const { return Elements::TextOf(productName); }
    void SetProductName(std::string_view value);
    std::string Term() const { return Elements::TextOf(term); }
    void SetTerm(std::string_view value);

    /// Takes effect late in the frame.
    void UpdateAlignment() { doUpdateAlignment_ = true; }

protected:
    void WhenEnabled() override { UpdateAlignment(); }
    void LateEachFrame() override;
    void OnBuild() override;

private:
    bool doUpdateAlignment_ = false;
};

}  // namespace Program::View::Pop::Content
