#pragma once

#include <vector>

#include "net/cdn/www_file.h"
#include "screens/labels/sampled_effect.h"
#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A piano's picture in the look of its tier.
class PianoObject : public WithSampledEffect<ManagedUIComponent> {
public:
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;
    using OnDone = Ext::Quelt3D::Cdn::WWWFile::OnResultCallback;

    /// Also the index of the looks.
    enum class State { Tier1, Tier2, Tier3 };

    // Set by the scene.
    std::vector<Ref<IndexableComponent>> indexableStates;
    Ref<Engine::Image> pianoIcon;

    State GetState() const;
    void SetState(State state);

    Shared<Engine::Sprite> PianoIcon() const;
    /// Supersedes a download. Without a sprite the object is not shown.
    void SetPianoIcon(Shared<Engine::Sprite> sprite);
    /// The object is not shown until the download has ended.
    void SetPianoIconAsync(const Shared<Path>& path, OnDone onDone = {});
    void CancelPianoIconAsync();

protected:
    void WhenDestroyed() override;

private:
    OnDone pianoIconAsyncOnDone_;
};

}  // namespace Program::View::Common
