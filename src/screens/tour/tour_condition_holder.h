#pragma once

#include <string>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/current_max_text_label.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

struct TourPageViewData;

/// One condition of a stage's mission.
class TourConditionObject : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class Operator { Equal, Greater, Less };

    // Set by the scene.
    Ref<Common::RectBox> rectBox;  ///< Its first element is the mark of a completed stage.
    std::vector<Ref<Engine::SizeFitter>> fitters;
    std::vector<Ref<Common::IndexableComponent>> indexableOperator;
    std::vector<Ref<Common::IndexableComponent>> indexableCheck;  ///< 1 when cleared.
    Ref<Engine::Text> condition;
    Ref<Common::CurrentMaxTextLabel> currentMax;  ///< Optional.

    const Ref<Common::RectBox>& RectBox() const { return rectBox; }

    void SetCondition(std::string_view text, Operator operatorType, std::string_view resultCondition, bool isCleared);
    void SetCondition(std::string_view text);
    void SetOperator(Operator operatorType);
    /// An empty text also blanks the separator before it.
    void SetResultCondition(std::string_view text);
    void SetIsCleared(bool cleared);
    void SetSlash(std::string_view slash);
    void SetCurrentMaxZero();

    /// The row is laid out until the end of the frame.
    void UpdateAlignment() { onAlignment_ = true; }

protected:
    void EachFrame() override { AlignIfDue(); }
    void LateEachFrame() override;

private:
    void AlignIfDue();

    bool onAlignment_ = true;
};

/// The panel of a stage's mission, on its card and on the result screen.
class TourConditionHolder : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class State { Available, Completed };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableState;
    Ref<Engine::Text> title;
    std::vector<Ref<TourConditionObject>> objects;

    void SetTitle(std::string_view text) { Elements::SetText(title, text); }
    void SetSlash(std::string slash) { slash_ = std::move(slash); }

    State GetState() const { return state_; }
    void SetState(State state);

    int GetConditionCount() const { return static_cast<int>(objects.size()); }
    /// A row that is not active is hidden, and keeps its content.
    void SetCondition(int index, std::string_view condition, TourConditionObject::Operator operatorType,
                      std::string_view resultCondition, bool isCleared, bool active);
    /// Shows as many of the stage's missions as there are rows. Null changes nothing.
    void SetConditions(const Shared<TourPageViewData>& stage);

private:
    State state_ = State::Available;
    std::string slash_;
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
