#pragma once

#include "views/base/present_view.h"

namespace Ext::Quelt3D {
class ActiveOptimizer;
}

namespace Ext::Quelt3D::UI {
class CullGraphOptimizer;
}

namespace Program::View::Content {

namespace Sync {
class RetryView;
class SyncedPlayView;
}  // namespace Sync

/// The root view of the test play that follows the timing calibration.
class SyncIngameView : public PresentView {
public:
    // Set by the scene.
    Ref<Sync::SyncedPlayView> syncedView;
    Ref<Sync::RetryView> retryView;
    Ref<Ext::Quelt3D::ActiveOptimizer> activeOptimizer;
    Ref<Ext::Quelt3D::UI::CullGraphOptimizer> cullGraphOptimizer;

    const Ref<Sync::SyncedPlayView>& SyncedView() const { return syncedView; }
    const Ref<Sync::RetryView>& RetryView() const { return retryView; }
    const Ref<Ext::Quelt3D::ActiveOptimizer>& ActiveOptimizer() const { return activeOptimizer; }
    const Ref<Ext::Quelt3D::UI::CullGraphOptimizer>& CullGraphOptimizer() const { return cullGraphOptimizer; }
};

}  // namespace Program::View::Content
