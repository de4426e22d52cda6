#pragma once

#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Program::View::Content::Ingame::Play::Unit {

/// A panel whose texts may lie elsewhere in the tree. Its Activate channel switches them with it.
class HudPanel : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<SharedStatus> textBase;
    Ref<Engine::Text> titleLabel;

    const Ref<SharedStatus>& TextBase() const { return textBase; }

    const std::string& TitleLabel() const;
    void SetTitleLabel(std::string_view text);

    /// Switches the panel and its texts, even before the panel has been created.
    void Switch(bool active);

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
