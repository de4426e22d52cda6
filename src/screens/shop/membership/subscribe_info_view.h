/*
 * Declares a panel with two faces that is driven by a single Data. SetView is the entry that sets
 * everything, by way of the narrower setters. Those are public too, and each changes just its own
 * part, so an owner that uses them directly must keep the bases and the texts in step. The getters
 * read the elements themselves, as no copy of Data is kept.
 */
#pragma once

#include "screens/shop/benefit_labels.h"
#include "views/widgets/common_button.h"
#include "views/widgets/timer_label.h"

namespace Program::View::Content::Shop {
// A declaration is enough for holding a Ref; code that calls into the list needs the full header.
class BenefitsListView;
}

namespace Program::View::Content::Shop::Subscribe {

/// The panel before the membership offers: the benefits, with a member's remaining time or else an invitation.
class SubscribeInfoView : public Common::ManagedUIComponent {
public:
    struct Data {
        // Decides which group of the fields below is read; the other group may stay empty.
        bool isSubscribed = false;
        std::string title, viewDetailText;
        Shared<BenefitsViewDatas> benefitsViewDatas;

        // For a member.
        std::string timeRemainingTitle, remainingTimerFormat;
        Common::TimerLabel::Data timerLabelData;

        // For everybody else.
        std::string getPrestigeText;
    };

    // Set by the scene.
    Ref<SharedStatus> subscribeOnBase, subscribeOffBase;
    Ref<BenefitsListView> benefitsListView;
    Ref<Engine::Text> title, timeRemainingTitle, getPrestigeText;
    Ref<Common::TimerLabel> timerLabel;            ///< Optional.
    Ref<Common::CommonButton> viewBenefitsButton;  ///< Optional.

    // May be called again when the membership begins or ends, since it sets both bases each time.
    void SetView(const Data& data);
    void SetSubscribe(bool isOn);
    // Does not switch the bases, which is left to SetSubscribe; the same holds for its counterpart
    // below.
    void SetOnSubscribedView(std::string_view caption, const std::string& format,
                             const Common::TimerLabel::Data& timerData, Shared<BenefitsViewDatas> benefits);
    void SetOffSubscribedView(std::string_view invitation, Shared<BenefitsViewDatas> benefits);
    void SetTimer(const std::string& format, const Common::TimerLabel::Data& timerData);
    // There is one list for both states, so it is filled the same way in either.
    void SetListView(Shared<BenefitsViewDatas> benefits);

    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view value) { Elements::SetText(title, value); }
    std::string TimeRemainingTitle() const { return Elements::TextOf(timeRemainingTitle); }
    void SetTimeRemainingTitle(std::string_view value) { Elements::SetText(timeRemainingTitle, value); }
    std::string GetPrestigeText() const { return Elements::TextOf(getPrestigeText); }
    void SetGetPrestigeText(std::string_view value) { Elements::SetText(getPrestigeText, value); }
    // An empty result can mean a missing button as well as a button without text.
    std::string ViewDetailText() const { return viewBenefitsButton ? viewBenefitsButton->Text() : std::string(); }
    void SetViewDetailText(std::string_view value);

    void BindClickListner(Action callback);
};

}  // namespace Program::View::Content::Shop::Subscribe
