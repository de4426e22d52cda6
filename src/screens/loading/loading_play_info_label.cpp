/*
 * Shows the piece being loaded: its difficulty, its names and a short row of option glyphs.
 * SetOptions asks one helper per option for a glyph, and a helper returns nothing when its option
 * has no sign to show. The glyph characters are fields, so the scene can change them without
 * touching this logic.
 */
#include "screens/loading/loading_play_info_label.h"

#include "toolkit/layout/image_text_box.h"
#include "views/base/elements.h"

namespace Program::View::Content::Loading {

void LoadingPlayInfoLabel::SetDifficultyLabel(const std::optional<Common::DifficultLabel::Data>& data) {
    if (difficultyLabel) difficultyLabel->SetDifficult(data);
}

void LoadingPlayInfoLabel::SetOptions(int speed, NoteVisibleOption visible, SequencerType seqType, bool master) {
    // AddChar appends, so the old glyphs must go first. With the default characters, speed 2,
    // FadeIn and type A without master give "2a@".
    HideInformations();
    for (const std::optional<char> glyph : {SpeedGlyph(speed), VisibilityGlyph(visible), ChartGlyph(seqType, master)}) {
        if (glyph) options->AddChar(*glyph);
    }
}

void LoadingPlayInfoLabel::HideInformations() {
    options->ClearText();
}

void LoadingPlayInfoLabel::SetPlayInfo(std::string_view composer, std::string_view music) {
    Elements::SetText(composerName, composer);
    Elements::SetText(musicName, music);
}

std::optional<char> LoadingPlayInfoLabel::SpeedGlyph(int speed) const {
    if (speed <= 0) return {};
    if (speed == 1) return option1X;
    // Each speed above 2 shares the last glyph, so 5 shows the same as 3.
    return speed == 2 ? option2X : option3X;
}

std::optional<char> LoadingPlayInfoLabel::VisibilityGlyph(NoteVisibleOption visible) const {
    if (visible == NoteVisibleOption::FadeIn) return optionFadeIn;
    if (visible == NoteVisibleOption::FadeOut) return optionFadeOut;
    return {};
}

// The glyphs are lettered from the easiest chart up, and the sequencer's types are not.
std::optional<char> LoadingPlayInfoLabel::ChartGlyph(SequencerType seqType, bool master) const {
    // Master is tested first because it overrides the sequencer's type.
    if (master) return optionSeqTypeD;
    switch (seqType) {
        case SequencerType::A: return optionSeqTypeB;
        case SequencerType::B: return optionSeqTypeC;
        case SequencerType::C: return optionSeqTypeA;
        default: return {};
    }
}

}  // namespace Program::View::Content::Loading
