#pragma once

#include "screens/labels/composer_detail_info.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
}

namespace Program::View::Content::ComposerStat {

/// A composer's life, in blocks of text that scroll.
class ComposerInformationList : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::ComposerDetailInfo> composerDetailInfo;
    Ref<Engine::RectTransform> contents;
    std::vector<Ref<Engine::RectTransform>> items;  ///< The blocks.
    std::vector<Ref<Engine::SizeFitter>> fitter;
    Ref<Ext::Quelt3D::UI::SoftMask> softMask;  ///< Optional.

    /// Holds the texts.
    Common::ComposerDetailInfo& Details() const { return *composerDetailInfo; }
    const Ref<Ext::Quelt3D::UI::SoftMask>& SoftMask() const { return softMask; }

    /// Makes each block as high as its text.
    void SetLayoutFitters();
    /// Makes the contents as high as the blocks, and scrolls to their top.
    void ResetContentsHeight();
};

}  // namespace Program::View::Content::ComposerStat
