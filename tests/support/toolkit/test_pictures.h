/*
 * Makes plain textures and sprites for tests, and compares rectangles with a tolerance.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/graphics/sprite.h"

namespace Testing {

inline Engine::Shared<Engine::Texture> SolidTexture(int width, int height, Engine::Color32 color,
                                                    std::string name = {}) {
    auto texture = Engine::MakeShared<Engine::Texture>(width, height);
    // The cast comes before the product, so the pixel count is worked out in size_t and not in
    // int.
    texture->WritePixels(std::vector(static_cast<size_t>(width) * height, color));
    texture->SetName(std::move(name));
    return texture;
}

/// White sprites of 10 x 10 that lie side by side in one texture.
inline std::vector<Engine::Shared<Engine::Sprite>> SpriteStrip(int count) {
    // Three sprites share a texture of 30 x 10 and start at x = 0, 10 and 20.
    const auto texture = SolidTexture(10 * count, 10, Engine::Color::White());
    std::vector<Engine::Shared<Engine::Sprite>> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(Engine::MakeShared<Engine::Sprite>(texture, Engine::Rect{10.0f * i, 0, 10, 10}));
    }
    return sprites;
}

// The two corners' distances are added and must stay under 0.001 together. The failure text prints
// `a`, so the measured rectangle goes first.
inline testing::AssertionResult SameRect(Engine::Rect a, Engine::Rect b) {
    if (glm::distance(a.Min(), b.Min()) + glm::distance(a.Max(), b.Max()) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << a.x << ", " << a.y << ", " << a.width << " x " << a.height;
}

}  // namespace Testing
