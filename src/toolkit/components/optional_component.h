#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"

namespace Ext::Quelt3D {

/// Marks a node with a free text of keywords, by which the filtered look-ups find it.
class OptionalComponent : public Engine::Component {
public:
    // Set by the scene.
    std::string options;
    std::vector<Engine::Ref<Engine::Component>> specificComponents;  ///< Those that the mark is for; none means all.

    const std::string& Options() const { return options; }
    void SetOptions(std::string value) { options = std::move(value); }
    const std::vector<Engine::Ref<Engine::Component>>& SpecificComponents() const { return specificComponents; }
    void SetSpecificComponents(std::vector<Engine::Ref<Engine::Component>> value) {
        specificComponents = std::move(value);
    }

    /// Any substring counts, in its exact case.
    bool HasOption(std::string_view keyword) const {
        return !options.empty() && options.find(keyword) != std::string::npos;
    }
};

}  // namespace Ext::Quelt3D
