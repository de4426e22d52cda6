#pragma once

#include <optional>
#include <string_view>

#include "play/play_types.h"
#include "screens/labels/difficult_label.h"

namespace Ext::Quelt3D::UI {
class ImageTextBox;
}

namespace Program::View::Content::Loading {

/// The piece that is being loaded, with its difficulty and a glyph for each play option.
class LoadingPlayInfoLabel : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    using NoteVisibleOption = Ingame::Play::NoteVisibleOption;
    using SequencerType = Ingame::Play::SequencerType;

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::ImageTextBox> options;
    char option1X = '1', option2X = '2', option3X = '3';
    char optionFadeIn = 'a', optionFadeOut = 'b';
    char optionSeqTypeA = '!', optionSeqTypeB = '@', optionSeqTypeC = '#', optionSeqTypeD = '$';
    // These may be missing.
    Ref<Common::DifficultLabel> difficultyLabel;
    Ref<Engine::Text> composerName, musicName;

    void SetDifficultyLabel(const std::optional<Common::DifficultLabel::Data>& data);
    void SetOptions(int speed, NoteVisibleOption visible, SequencerType seqType, bool master);
    /// Clears the option glyphs.
    void HideInformations();
    void SetPlayInfo(std::string_view composer, std::string_view music);

private:
    std::optional<char> SpeedGlyph(int speed) const;
    std::optional<char> VisibilityGlyph(NoteVisibleOption visible) const;
    std::optional<char> ChartGlyph(SequencerType seqType, bool master) const;
};

}  // namespace Program::View::Content::Loading
