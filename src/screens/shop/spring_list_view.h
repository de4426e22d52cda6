#pragma once

#include "views/lists/base_list_view.h"
#include "views/overlays/wait.h"

namespace Program::View::Content::Shop {

/// A horizontal list that enters by springing into place.
class SpringListView : public Common::BaseListView {
public:
    // Set by the scene.
    Ref<Engine::ClipPlayer> anim;

    /// Softens the scroll area's spring for `time` seconds. With 0 it only ends an entrance that is under way.
    void PlayAnimation(float time);
    /// Gives the spring its stiffness back.
    void StopScrollWait();

protected:
    void WhenDestroyed() override;

    /// Pulls the content to where it springs from.
    virtual void PullAway(Engine::ScrollView& scroll);

private:
    Shared<Wait::Handle> scrollWait_;
};

}  // namespace Program::View::Content::Shop
