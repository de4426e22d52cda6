#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "screens/collection/music_button.h"
#include "views/lists/view_datas.h"

namespace Program::View::Common {
class ComposerInfo;
}

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

/// Easy, Normal and Technical, which are the categories 0 to 2.
inline constexpr int CATEGORY_COUNT = 3;

/// One piece in one category.
struct MusicViewData {
    virtual ~MusicViewData() = default;

    std::string title;
    uint32_t patternType = 0;  ///< The category.
    uint32_t difficult = 0;    ///< The level.
    bool unknown = false;      ///< The level is hidden.
    uint32_t star = 0;
    MusicButton::AllComboState allcomb = MusicButton::AllComboState::None;
    MusicButton::State state = MusicButton::State::Locked;
    bool play = false;  ///< Its preview is playing.
};

/// A composer's pieces in one category.
class MusicViewDatas : public Common::ViewDatas<MusicViewData> {
public:
    using ViewDatas::ViewDatas;

    /// The piece on which the list centres, or -1.
    int Focused() const { return focused_; }
    void SetFocused(int index) { focused_ = index; }
    /// Those that are not locked.
    int CollectedMusicCount() const;
    /// Makes it the only piece that plays, and the focus. With -1 none plays.
    void MarkPlaying(int index);

private:
    int focused_ = -1;
};

struct ComposerViewData {
    Shared<Engine::Sprite> small, large;
    std::string name;
    uint32_t ageBegin = 0, ageEnd = 0;  ///< The years of birth and death.
    std::string era;
    uint32_t statPoint = 0;
    std::array<Shared<MusicViewDatas>, CATEGORY_COUNT> musicViewDatas;

    /// Everything but the pieces.
    void ShowOn(Common::ComposerInfo& info) const;
};

/// The composers of a page, and which of them is selected.
template <class Composer>
class BasicComposerViewDatas : public Common::ViewDatas<Composer> {
public:
    using Common::ViewDatas<Composer>::ViewDatas;

    /// -1 for none.
    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index) { selected_ = index; }

    /// Marks that piece of the selected composer, and no other of the category.
    void MarkPlaying(int category, int index) {
        for (int each = 0; each < this->Count(); ++each) {
            this->Item(each)->musicViewDatas.at(category)->MarkPlaying(each == selected_ ? index : -1);
        }
    }

private:
    int selected_ = -1;
};

using ComposerViewDatas = BasicComposerViewDatas<ComposerViewData>;

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
