/*
 * Adds three pairs of texts, a heading and a value each, to the composer's panel. The accessors go
 * straight to the text elements, so this class holds no strings that could get out of step with
 * the screen.
 */
#pragma once

#include "screens/labels/composer_info.h"

namespace Program::View::Common {

/// A composer with three headed entries: where they came from, where they worked, and their life.
class ComposerDetailInfo : public ComposerInfo {
public:
    // Set by the scene.
    Ref<Engine::Text> fromHead, fromValue;
    // Heading and value have separate setters, so a heading can be set once while the value
    // changes with the composer.
    Ref<Engine::Text> activeHead, activeValue;
    Ref<Engine::Text> biographyHead, biographyValue;

    std::string FromHead() const { return Elements::TextOf(fromHead); }
    void SetFromHead(std::string_view value) { Elements::SetText(fromHead, value); }
    std::string FromValue() const { return Elements::TextOf(fromValue); }
    void SetFromValue(std::string_view value) { Elements::SetText(fromValue, value); }

    std::string ActiveHead() const { return Elements::TextOf(activeHead); }
    void SetActiveHead(std::string_view value) { Elements::SetText(activeHead, value); }
    std::string ActiveValue() const { return Elements::TextOf(activeValue); }
    void SetActiveValue(std::string_view value) { Elements::SetText(activeValue, value); }

    std::string BiographyHead() const { return Elements::TextOf(biographyHead); }
    void SetBiographyHead(std::string_view value) { Elements::SetText(biographyHead, value); }
    std::string BiographyValue() const { return Elements::TextOf(biographyValue); }
    void SetBiographyValue(std::string_view value) { Elements::SetText(biographyValue, value); }
};

}  // namespace Program::View::Common
