#pragma once

#include <string>
#include <vector>

#include "toolkit/engine/environment_variables_editor.h"

namespace Engine {
class InputField;
}

namespace Ext::Quelt3D::UI {

/// The controls of an EnvironmentVariablesEditor: a row for each setting, kept in step with its list.
class EnvironmentVariablesWindow : public Engine::Component {
public:
    /// Makes `root` a canvas over everything else, with the window at `rect`.
    static void Build(Engine::Builder root, EnvironmentVariablesEditor& editor, Engine::Rect rect, Engine::Vec3 scale);

protected:
    void LateEachFrame() override;

private:
    struct Row {
        Engine::Ref<Engine::Node> node;
        Engine::Ref<Engine::InputField> key, value;
    };

    void BuildList(Engine::Builder list);
    void BuildRow(Engine::Builder node, int index);
    void ShowRows();
    void ShowExtras();

    void Rename(int index, const std::string& key);
    void Edit(int index, const std::string& value);
    void Add();

    Engine::Ref<EnvironmentVariablesEditor> editor_;
    Engine::Ref<Engine::RectTransform> content_;
    Engine::Ref<Engine::InputField> addKey_;
    Engine::Ref<Engine::Node> extrasStrip_, extras_;
    Engine::Recipe shownExtras_;
    std::vector<Row> rows_;
    int shownRevision_ = -1;
};

}  // namespace Ext::Quelt3D::UI
