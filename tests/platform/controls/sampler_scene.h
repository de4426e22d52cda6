#pragma once

#include "platform/engine/controls/button.h"
#include "platform/engine/controls/input_field.h"
#include "platform/engine/controls/list_scroller.h"
#include "platform/engine/scene/builder.h"
#include "platform/engine/text/text.h"

namespace Testing {

/// One screen with a little of everything that the engine draws and handles: a list of pieces, a name field and a
/// button that opens a greeting over a blur.
class Sampler : public Engine::Component, public Engine::ListSource {
public:
    // Set by the scene.
    Engine::Ref<Engine::ListScroller> list;
    Engine::Shared<Engine::Prefab> rowPrefab;
    Engine::Ref<Engine::InputField> name;
    Engine::Ref<Engine::Node> popup;
    Engine::Ref<Engine::Text> greeting;

    int chosenPiece = -1;

    int GetNumberOfCells(Engine::ListScroller&) override { return 500; }
    float GetCellViewSize(Engine::ListScroller&, int) override { return 64; }
    Engine::Ref<Engine::ListCell> GetCellView(Engine::ListScroller& scroller, int dataIndex, int) override;

    void Greet();

protected:
    void EachFrame() override;
};

Sampler& BuildSampler();

}  // namespace Testing
