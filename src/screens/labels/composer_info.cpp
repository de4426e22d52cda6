/*
 * Passes values to the parts of a composer's panel. The parts checked here may be missing: a
 * setter then does nothing, and a getter gives a neutral value such as null, zero or an empty
 * text. The years are also kept in fields, beside the text that shows them.
 */
#include "screens/labels/composer_info.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"
#include "toolkit/components/indexed/indexed_image.h"

namespace Program::View::Common {

int ComposerInfo::BackgroundIndex() const {
    // Zero is a valid index too, so it does not tell whether there is a background.
    return background ? background->Index() : 0;
}

void ComposerInfo::SetBackgroundIndex(int index) {
    if (background) background->SetIndex(index);
}

Shared<Engine::Sprite> ComposerInfo::Picture() const {
    return picture ? picture->GetSprite() : nullptr;
}

void ComposerInfo::SetPicture(Shared<Engine::Sprite> sprite) {
    if (picture) picture->SetSprite(std::move(sprite));
}

void ComposerInfo::PictureVisible(bool visible) {
    if (pictureStatus) pictureStatus->SetVisible(visible);
}

void ComposerInfo::SetAge(uint32_t begin, uint32_t end) {
    // Without the text the years are not stored either.
    if (!age) return;

    ageBegin_ = begin;
    ageEnd_ = end;
    // The years 1810 and 1849 are shown as "1810-1849".
    Elements::SetText(age, Engine::Format("{0}-{1}", begin, end));
}

void ComposerInfo::SetDifficult(const std::optional<DifficultLabel::Data>& data) {
    if (difficult) difficult->SetDifficult(data);
}

void ComposerInfo::ComposerStatVisible(bool visible) {
    if (composerStat) composerStat->SetVisible(visible);
}

std::string ComposerInfo::ComposerStatText() const {
    return composerStat ? composerStat->Text() : "";
}

void ComposerInfo::SetComposerStatText(std::string_view caption) {
    if (composerStat) composerStat->SetText(caption);
}

uint32_t ComposerInfo::ComposerStatPoint() const {
    return composerStat ? composerStat->Point() : 0;
}

void ComposerInfo::SetComposerStatPoint(uint32_t point) {
    if (composerStat) composerStat->SetPoint(point);
}

void ComposerInfo::OnClickComposerInfo(Action listener) {
    // Adds to the listeners already there, so a second call does not replace the first.
    if (button) button->clicked.Add(std::move(listener));
}

}  // namespace Program::View::Common
