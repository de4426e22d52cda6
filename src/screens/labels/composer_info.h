#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screens/labels/composer_stat_label.h"
#include "screens/labels/difficult_label.h"
#include "views/base/elements.h"

namespace Program::View::Common {

/// A composer, and perhaps one of their pieces. Every element may be missing: it then reads as empty or 0.
class ComposerInfo : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<IndexedImage> background;
    Ref<Engine::Image> picture;
    Ref<SharedStatus> pictureStatus;
    Ref<Engine::Text> composerName, age, era;
    Ref<Engine::Text> title;  ///< Of the piece.
    Ref<DifficultLabel> difficult;
    Ref<ComposerStatLabel> composerStat;
    Ref<Engine::Button> button;

    int BackgroundIndex() const;
    void SetBackgroundIndex(int index);

    Shared<Engine::Sprite> Picture() const;
    void SetPicture(Shared<Engine::Sprite> sprite);
    void PictureVisible(bool visible);

    std::string ComposerName() const { return Elements::TextOf(composerName); }
    void SetComposerName(std::string_view value) { Elements::SetText(composerName, value); }
    std::string Era() const { return Elements::TextOf(era); }
    void SetEra(std::string_view value) { Elements::SetText(era, value); }
    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view value) { Elements::SetText(title, value); }

    /// The years of birth and death.
    void SetAge(uint32_t begin, uint32_t end);
    uint32_t AgeBegin() const { return ageBegin_; }
    uint32_t AgeEnd() const { return ageEnd_; }

    void SetDifficult(const std::optional<DifficultLabel::Data>& data);

    void ComposerStatVisible(bool visible);
    std::string ComposerStatText() const;
    void SetComposerStatText(std::string_view caption);
    uint32_t ComposerStatPoint() const;
    void SetComposerStatPoint(uint32_t point);

    /// Adds to the button's listeners.
    void OnClickComposerInfo(Action listener);

private:
    uint32_t ageBegin_ = 0, ageEnd_ = 0;
};

}  // namespace Program::View::Common
