#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A chart's difficulty and level in the difficulty's colour: "NORMAL 4".
class DifficultLabel : public ManagedUIComponent {
public:
    /// Also the index of the looks. PatternType has another order.
    enum class DiffType { Easy, Normal, Technical, Master, Default = Easy };

    struct Data {
        DiffType difficultType = DiffType::Default;
        uint32_t level = 0;
        bool unknownLevel = false;  ///< Shown as "?", as a Master level always is.
    };

    // Set by the scene.
    bool showDifficultText = true;
    bool showLevel = true;
    Ref<Engine::Text> text;
    Ref<IndexedColor> color;
    Ref<IndexedImage> image;  ///< Optional.

    /// The difficulty's name in the player's language.
    static std::string ToString(DiffType type);
    using ManagedUIComponent::ToString;

    /// No data shows Easy, level 0.
    void SetDifficult(const std::optional<Data>& data);
    void SetType(DiffType type);
    /// Shows at the next SetType.
    void SetLevel(uint32_t level, bool unknownLevel);

    uint32_t Level() const { return level_; }
    bool UnknownLevel() const { return unknownLevel_; }

private:
    uint32_t level_ = 0;
    bool unknownLevel_ = false;
};

/// The level alone, on a mark of the difficulty's colour.
class DifficultLabelTypeB : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> text;
    Ref<IndexedColor> color;
    Ref<IndexedImage> image;       ///< Optional.
    Ref<IndexedColor> imageColor;  ///< Optional.

    void SetDifficult(DifficultLabel::DiffType type, uint32_t level, bool unknownLevel);

    DifficultLabel::DiffType GetType() const { return type_; }
    uint32_t Level() const { return level_; }
    bool UnknownLevel() const { return unknownLevel_; }

private:
    DifficultLabel::DiffType type_ = DifficultLabel::DiffType::Default;
    uint32_t level_ = 0;
    bool unknownLevel_ = false;
};

}  // namespace Program::View::Common
