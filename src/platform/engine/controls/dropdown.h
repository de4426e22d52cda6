#pragma once

#include <string>
#include <vector>

#include "platform/engine/controls/control.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Engine {

class Prefab;
class Text;

/// Shows the chosen one of several texts; a click opens the list of them all, in front of everything else.
class Dropdown : public Control {
public:
    // Set by the scene.
    Ref<Text> caption;
    /// The opened list, made as a child of this node, with a ScrollView on its root. The first child of that view's
    /// content stays as it is (a heading or an empty node); option i is child i + 1.
    Shared<Prefab> listPrefab;
    /// One option: a Button with a Text at or below it. A child named "Mark" is active on the chosen row only.
    Shared<Prefab> rowPrefab;

    Listeners<int> changed;  ///< Also raised, at once, by writes from code.

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();

    void WhenClicked(const PointerEvent& event) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void AddBlocker();
    /// Gives the row's height.
    float AddRow(Node& content, int index, float top);
    void ShowCaption();

    std::vector<std::string> options_;
    int selectedIndex_ = 0;
    Ref<Node> list_, blocker_;
};

}  // namespace Engine
