#pragma once

#include <algorithm>

#include "foundation/text/grouped_numbers.h"
#include "screens/labels/piano_object.h"
#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"

namespace Program::View::Common {

/// A piano's level, in the look of its tier.
class PianoEmblem : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<IndexableComponent>> indexableStates;
    Ref<Engine::Text> text, level;

    void SetText(std::string_view caption) { Elements::SetText(text, caption); }

    /// At least 1, once it has been set.
    int Level() const { return levelValue_; }
    void SetLevel(int value) {
        levelValue_ = std::max(value, 1);
        Elements::SetText(level, Ext::String::StringExtension::ToCommaSeparatedStringI(levelValue_));
    }

    void SetState(PianoObject::State state) {
        IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
    }

private:
    int levelValue_ = 0;
};

/// A piano's picture, name and emblem. Every part may be missing.
class PianoInfo : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<IndexableComponent>> indexableStates;
    Ref<PianoObject> piano;
    Ref<Engine::Text> pianoName;
    Ref<PianoEmblem> emblem;

    const Ref<PianoObject>& Piano() const { return piano; }
    const Ref<PianoEmblem>& Emblem() const { return emblem; }
    void SetPianoName(std::string_view name) { Elements::SetText(pianoName, name); }

    void SetState(PianoObject::State state) {
        IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
        if (piano) piano->SetState(state);
        if (emblem) emblem->SetState(state);
    }
};

}  // namespace Program::View::Common
