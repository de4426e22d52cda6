/*
 * Declares a popup that takes what it shows from one Params record. OnRefresh hands the record's
 * parts to three child widgets: the composer's header, the list of life details and the bonus
 * gauges. The accessors give those widgets out directly, so a caller can change them too, until
 * the next refresh writes over them.
 */
#pragma once

#include "screens/composer_stat/composer_information_list.h"
#include "screens/composer_stat/increase_composer_stat.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// A composer's life beside the player's level with them and its bonuses.
class ComposerStatDetailPopup : public Popup {
public:
    using Bonuses = View::Content::ComposerStat::IncreaseComposerStat;
    using Information = View::Content::ComposerStat::ComposerInformationList;

    struct Params : Popup::Params {
        Shared<Engine::Sprite> picture;
        std::string fullName;
        uint32_t point = 0;  ///< The level.
        uint32_t yearsBegin = 0, yearsEnd = 0;
        std::string era;
        std::string fromHead, fromValue, activeHead, activeValue, detailHead, detailValue;
        std::string levelText, levelBonusText;
        // Each of the two percentages is put in for {0}. It replaces the format the bonus widget
        // starts with, even when left at this default.
        std::string bonusFormat = "{0}";

        // The bonuses are in percent, and their gauges from 0 to 1.
        std::string gameMoneyHeadText;
        double increaseGameMoney = 0;
        // Not worked out from the percentage, so whoever fills the record has to keep the two in
        // step.
        float gameMoneyGauge = 0;
        std::string scoreHeadText;
        double increaseScore = 0;
        float scoreGauge = 0;
    };

    // Set by the scene.
    Ref<Common::ComposerInfo> composer;
    Ref<Bonuses> increaseStat;
    Ref<Information> infoList;

    const Ref<Common::ComposerInfo>& Composer() const { return composer; }
    const Ref<Bonuses>& IncreaseStat() const { return increaseStat; }
    const Ref<Information>& InformationList() const { return infoList; }

protected:
    void OnBuild() override;
    void OnRefresh() override;

private:
    void ShowLife(const Params& p);
    void ShowBonuses(const Params& p);
};

}  // namespace Program::View::Pop::Content
