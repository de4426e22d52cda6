#pragma once

#include <gtest/gtest.h>

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/builder.h"
#include "platform/engine/scene/world.h"

namespace Testing {

/// An empty world on a screen of the design size, where a unit is a pixel.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() { Engine::Screen::SetSize(1136, 640); }

    ~DrawingTest() override {
        Engine::World::Reset();
        Engine::Screen::SetSize(static_cast<int>(formerSize_.x), static_cast<int>(formerSize_.y));
    }

    /// The root of a new, live canvas.
    static Engine::Builder NewCanvas() {
        Engine::Builder root(Engine::Node::Create("Canvas"));
        root.Add<Engine::Canvas>();
        return root;
    }

    /// A plain rectangle that blocks input.
    static Engine::Image& Block(Engine::Builder node, Engine::Color color = Engine::Color::White()) {
        auto& image = node.Add<Engine::Image>();
        image.SetColor(color);
        image.SetBlocksInput(true);
        return image;
    }

private:
    Engine::Vec2 formerSize_ = Engine::Screen::Size();
};

}  // namespace Testing
