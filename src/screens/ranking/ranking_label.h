/*
 * Declares a ranking row whose parts are set in the scene and filled from view data. SetLabel
 * writes a whole row and can be overridden to add more parts, as the league's row does; the single
 * setters change one part at a time. Most getters read back what the parts show, but the rank is
 * also kept as a number.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "screens/labels/piano_object.h"
#include "views/base/elements.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Ranking {

// A declaration is enough here, since the data is used only through Shared and references. Code
// that reads its fields needs the full definition.
struct RankingViewData;

/// One row of a ranking. Every part may be missing.
class RankingLabel : public Common::ManagedUIComponent {
public:
    using PianoObject = Common::PianoObject;

    /// Also the index of the looks.
    enum class UserType { Another, You };
    // Number shows rankStatus and OutOfRank shows outOfRankStatus; SetRankType hides the other
    // one.
    enum class RankType { Number, OutOfRank };

    // The value columns.
    static constexpr int SCORE = 0;
    // SCORE and ACCURACY are positions in values, so the scene must list its texts in this order.
    static constexpr int ACCURACY = 1;

    // Set by the scene.
    Ref<Engine::Graphic> background;
    Ref<PianoObject> piano;
    Ref<Engine::Image> pianoBackground;
    std::vector<Ref<Common::IndexableComponent>> slotTypeComponents, userTypeComponents;
    Ref<Engine::Text> rank;
    Ref<SharedStatus> rankStatus;
    // SetLabel fills the first two columns from data; further ones change only through SetValue or
    // SetValues.
    std::vector<Ref<Engine::Text>> values;
    Ref<Engine::Text> nickname, level, outOfRank;
    Ref<SharedStatus> outOfRankStatus;
    Ref<Common::CommonButton> button;

    /// Null empties the row. A picture that the data has neither as a sprite nor as a path stays as it was.
    virtual void SetLabel(const Shared<RankingViewData>& viewData);

    /// Null when the row is no T.
    template <class T>
    static Shared<T> ToViewData(const Shared<RankingViewData>& viewData) {
        // The result shares the row's data, and a derived label must test it for null before
        // reading its own fields.
        return viewData.As<T>();
    }

    // Gives 0 without a rank text, even after SetRank has stored a number.
    int64_t Rank() const { return rank ? rankValue_ : 0; }
    void SetRank(int64_t value);
    RankType GetRankType() const;
    void SetRankType(RankType type);
    void SetRankTextVisible(bool visible);
    const Ref<SharedStatus>& RankStatus() const { return rankStatus; }

    int ValueCount() const { return static_cast<int>(values.size()); }
    std::string GetValue(int index) const { return Elements::TextOf(Elements::At(values, index)); }
    // SetLabel calls this without comparing against ValueCount(), so a row with fewer columns
    // relies on At for the missing one.
    void SetValue(int index, std::string_view value) { Elements::SetText(Elements::At(values, index), value); }
    /// Empties the columns beyond the texts.
    void SetValues(std::span<const std::string> texts);

    /// -1 without components.
    int SlotType() const;
    void SetSlotType(int index);
    UserType GetUserType() const;
    // The enum value is used as the index itself, so reordering UserType would swap the looks.
    void SetUserType(UserType type);

    const Ref<PianoObject>& Piano() const { return piano; }
    PianoObject::State PianoTier() const;
    void SetPianoTier(PianoObject::State tier);
    Shared<Engine::Sprite> PianoIcon() const;
    void SetPianoIcon(Shared<Engine::Sprite> sprite);
    void SetPianoIconAsync(const Shared<PianoObject::Path>& path, PianoObject::OnDone callback = {});
    Shared<Engine::Sprite> PianoBackground() const;
    /// Supersedes a download.
    void SetPianoBackground(Shared<Engine::Sprite> sprite);
    void SetPianoBackgroundAsync(const Shared<PianoObject::Path>& path, PianoObject::OnDone callback = {});
    void CancelPianoBackgroundAsync();

    std::string Nickname() const { return Elements::TextOf(nickname); }
    void SetNickname(std::string_view value) { Elements::SetText(nickname, value); }
    std::string Level() const { return Elements::TextOf(level); }
    void SetLevel(std::string_view value) { Elements::SetText(level, value); }
    std::string OutOfRank() const { return Elements::TextOf(outOfRank); }
    void SetOutOfRank(std::string_view value) { Elements::SetText(outOfRank, value); }
    Engine::Color BackgroundColor() const;
    void SetBackgroundColor(Engine::Color color);

    void BindEventListener(Action callback);

protected:
    // An override must call this one, or a background download is left running.
    void WhenDestroyed() override;

private:
    void ShowPiano(const RankingViewData& row);
    void ShowStanding(const RankingViewData& row);

    int64_t rankValue_ = 0;
};

}  // namespace Program::View::Content::Ranking
