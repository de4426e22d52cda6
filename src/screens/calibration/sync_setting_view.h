#pragma once

#include "views/base/present_view.h"

namespace Ext::Quelt3D {
class ActiveOptimizer;
}

namespace Program::View::Content {

namespace Sync {
class AdvancedSettingView;
}

/// The root view of the timing calibration.
class SyncSettingView : public PresentView {
public:
    // Set by the scene.
    Ref<Sync::AdvancedSettingView> advancedView;
    Ref<Ext::Quelt3D::ActiveOptimizer> activeOptimizer;

    const Ref<Sync::AdvancedSettingView>& AdvancedView() const { return advancedView; }
    const Ref<Ext::Quelt3D::ActiveOptimizer>& ActiveOptimizer() const { return activeOptimizer; }
};

}  // namespace Program::View::Content
