#pragma once

#include <span>
#include <string>
#include <vector>

#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"
#include "views/lists/view_datas.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Shop {

/// One thing that a membership or a pack gives: its emblem, and perhaps a few words.
class BenefitsLabel : public Common::ManagedUIComponent {
public:
    /// Also the index of the emblem.
    enum class Type {
        TourUnlock,
        EverySongUnlock,
        UnlimitedMusicPoints,
        DailyItemGifts,
        ExpBonus,
        GoldBonus,
        Default = TourUnlock,
    };

    struct Data {
        Type type = Type::Default;
        std::string text = {};
    };
    using Datas = std::vector<Shared<Data>>;

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> benefitTypes;
    Ref<Engine::Text> text;  ///< Optional.

    void SetLabel(Type type, std::string_view words);
    /// Null shows the default type without words.
    void SetLabel(const Shared<Data>& data);
    void SetText(std::string_view words) { Elements::SetText(text, words); }

    /// Shows one row on each label, and clears and hides the labels that are left over.
    static void ShowRows(std::span<const Ref<BenefitsLabel>> labels, const Datas& rows);
};

using BenefitsViewDatas = Common::ViewDatas<BenefitsLabel::Data>;

namespace Subscribe {

/// A line of the comparison between playing for free and as a member.
class BenefitDescriptionLabel : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class State { None, BeneFit };

    struct ViewData {
        std::string text;
        State state = State::None;
    };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableStates;
    Ref<Engine::Text> text;

    void SetState(State state);
    void SetText(std::string_view words) { Elements::SetText(text, words); }
};

}  // namespace Subscribe

}  // namespace Program::View::Content::Shop
