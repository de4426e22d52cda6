#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Ext::Quelt3D {
class IndexableComponent;
class IndexedAnimation;
}  // namespace Ext::Quelt3D

namespace Program::View {

/// A short notice that plays its animation and hides itself. Without the overlay nothing happens.
class Toast : public BaseView, public SceneSingleton<Toast> {
public:
    enum class Type {
        Short,
        Continuous,  ///< Stays until Hide.
        TestPlay,
    };

    // Set by the scene.
    Ref<Engine::Text> title, message;
    std::vector<Ref<Ext::Quelt3D::IndexableComponent>> indexableTypes;  ///< Indexed by Type; `anims` is one of them.
    Ref<Ext::Quelt3D::IndexedAnimation> anims;
    Ref<SharedStatus> blur;

    static void Load(Type type, std::string_view title, std::string_view message, bool useBlur);
    static void Show();
    static void Hide();

    static void SetToastType(Type type);
    static Type GetToastType();
    /// The current clip's length in seconds.
    static float GetToastAnimTime();
    static float GetToastAnimNormalizedTime();

    static bool IsActive();
    static bool IsPlaying();
    static std::string Title();
    static std::string Message();

protected:
    void WhenCreated() override;
    void EachFrame() override;
};

}  // namespace Program::View
