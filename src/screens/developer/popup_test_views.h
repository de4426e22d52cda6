#pragma once

#include "screens/shop/passes/benefits_popup.h"
#include "views/popups/input_popup.h"
#include "views/popups/priced_popup.h"

// Components for trying popups in a bare scene. No scene of the game holds one. The scene that does also registers the
// templates that the game lacks.

namespace Program::Test::TestView {

/// Opens a picture popup at its start, and logs what the popup reports.
class ImagePopupTestView : public Engine::Component {
public:
    // Set by the scene.
    Engine::Shared<Engine::Sprite> sprite;
    bool isOneButton = false;  ///< The single picture, rather than a sequence of one.

    const Engine::Ref<View::Pop::Popup>& Pop() const { return pop_; }

protected:
    void WhenStarted() override;

private:
    void OpenSingle();
    void OpenSequence();

    Engine::Ref<View::Pop::Popup> pop_;
};

/// F1 and F2 open the two drafts of the benefits popup.
class BenefitsTestView : public Engine::Component {
public:
    using BenefitsPopup = View::Pop::Content::BenefitsPopup;

    // Set by the scene.
    Engine::Shared<BenefitsPopup::Params> benefitsPopupParams = Engine::MakeShared<BenefitsPopup::Params>();

    /// The one that was opened last.
    const Engine::Ref<BenefitsPopup>& GetView() const { return view_; }

protected:
    void EachFrame() override;

private:
    void Open(const std::string& name);

    Engine::Ref<BenefitsPopup> view_;
};

}  // namespace Program::Test::TestView

namespace Program::View::Test {

/// F1 to F3 open the popups that change, confirm and first ask for a player's introduction.
class IntroductionTestView : public Engine::Component {
public:
    // Set by the scene.
    Shared<Pop::InputPopup::Params> param = MakeShared<Pop::InputPopup::Params>();
    Shared<Pop::PricedPopup::Params> pricedParam = MakeShared<Pop::PricedPopup::Params>();

protected:
    void WhenStarted() override;
    void EachFrame() override;
};

}  // namespace Program::View::Test
