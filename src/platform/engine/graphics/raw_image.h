#pragma once

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/graphics/texture.h"

namespace Engine {

/// Stretches a window of a texture over its rectangle.
class RawImage : public Graphic {
public:
    const Shared<Texture>& GetTexture() const { return texture_; }
    void SetTexture(Shared<Texture> texture) { texture_ = std::move(texture); }

    /// The window in uv coordinates; the whole texture at first.
    Rect UvArea() const { return uvArea_; }
    void SetUvArea(Rect area);

    Texture* MainTexture() const override { return texture_.get(); }
    float PreferredWidth() override { return NativeSize().x; }
    float PreferredHeight() override { return NativeSize().y; }
    void UseNativeSize() override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Vec2 NativeSize() const;

    Shared<Texture> texture_;
    Rect uvArea_{0, 0, 1, 1};
};

}  // namespace Engine
