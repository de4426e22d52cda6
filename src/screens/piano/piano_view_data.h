#pragma once

#include <string>
#include <vector>

#include "net/cdn/www_file.h"
#include "toolkit/components/entry_at.h"
#include "views/base/vocabulary.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::PianoInventory {

/// One piano, as the inventory and the play's detail page show it.
struct PianoViewData {
    using Path = Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;

    static constexpr int NO_PRICE = -1;

    struct Achievement {
        enum class Type { Check, Progressive };
        enum class State { Uncompleted, Progressing, Completed };

        int iconType = 0;
        std::string title, description;
        int currentValue = 0, targetValue = 0;

        State GetState() const {
            if (currentValue <= 0) return State::Uncompleted;
            return currentValue < targetValue ? State::Progressing : State::Completed;
        }
        Type GetAchieveType() const { return targetValue > 1 ? Type::Progressive : Type::Check; }
    };

    struct Option {
        int type = 0;  ///< Also the index of its icon and of its text format.
        std::string label;
        int value = 0;
        int upgradeValue = 0;  ///< What the next level adds.
    };

    bool isHidden = false;
    bool isVip = false;
    std::string name;
    int grade = 0;
    Shared<Achievement> achievement;  ///< The one that unlocks it.
    Path iconPath, backPath, bodyPath, sidePath;
    bool available = false;       ///< The player owns it.
    int level = 0;                ///< -1 when it is not owned.
    int upgradePrice = 0;         ///< In gold; NO_PRICE at the top level, and when it is not owned.
    int upgradeUpgradePrice = 0;  ///< 0 while there is a next level; else NO_PRICE.
    bool isNew = false;
    Delegate<bool()> upgradeAvailable;
    bool canTry = false;
    std::vector<Shared<Achievement>> achievements;
    std::vector<Shared<Option>> options;

    int GetOptionCount() const { return Ext::Quelt3D::CountOf(options); }
    /// Null outside the list, as is GetAchievement.
    Shared<Option> Item(int index) const { return Ext::Quelt3D::EntryAt(options, index); }
    void ClearOptions() { options.clear(); }
    void AppendOptions(Shared<Option> option) { options.push_back(std::move(option)); }

    int GetAchievementCount() const { return Ext::Quelt3D::CountOf(achievements); }
    Shared<Achievement> GetAchievement(int index) const { return Ext::Quelt3D::EntryAt(achievements, index); }
    void ClearAchievements() { achievements.clear(); }
    void AppendAchievements(Shared<Achievement> value) { achievements.push_back(std::move(value)); }

    bool IsMaxLevel() const { return available && upgradePrice == NO_PRICE; }
    bool IsUpgradable() const { return !IsMaxLevel(); }
    bool IsUpgradeAvailable() const { return upgradeAvailable(); }
};

class PianoViewDatas : public Common::ViewDatas<PianoViewData> {
public:
    using ViewDatas::ViewDatas;

    /// Of the equipped piano; -1 for none.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }

private:
    int selectedIndex_ = 0;
};

}  // namespace Program::View::Content::PianoInventory
