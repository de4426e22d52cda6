#pragma once

#include "screens/labels/piano_object.h"
#include "screens/labels/stars.h"
#include "screens/result/statistics.h"
#include "views/widgets/additional_comment_player.h"

namespace Program::View::Content::Result {

/// What the result's clip calls as each star's moment comes, earned or not.
class StarSequencer : public Common::ManagedUIComponent {
public:
    using Callback = Delegate<void(int index)>;

    const Callback& OnPlayStar() const { return onPlayStar_; }
    void SetOnPlayStar(Callback callback) { onPlayStar_ = std::move(callback); }

    void OnPlay(int index) { onPlayStar_(index); }

private:
    Callback onPlayStar_;
};

/// The stars, the score, the statistics and the bonuses of a play.
class ResultPage : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::Stars> stars;
    Ref<StarSequencer> starSequencer;
    Ref<Ext::Quelt3D::UI::NumberTextAnimController> score;
    Ref<Statistics> statistics;
    Ref<Engine::Node> newRecord;
    Ref<Common::PianoObject> pianoObject;
    Ref<Engine::Text> pianoBonus, statBonus;
    std::vector<Ref<Engine::ClipPlayer>> anims;  ///< A skip finishes those that do not loop.
    Ref<Common::AdditionalCommentPlayer> commentPlayer;

    uint32_t CollectedStar() const { return stars->Collected(); }
    void SetCollectedStar(uint32_t count) { stars->SetCollected(count); }
    const StarSequencer::Callback& OnPlayStar() const { return starSequencer->OnPlayStar(); }
    void SetOnPlayStar(StarSequencer::Callback callback) { starSequencer->SetOnPlayStar(std::move(callback)); }

    /// What PlayScore counts to, which is never above the maximum.
    uint32_t Score() const { return scoreValue_; }
    void SetScore(uint32_t value) { scoreValue_ = std::min(value, scoreMaximumValue_); }
    uint32_t ScoreMaximumValue() const { return scoreMaximumValue_; }
    void SetScoreMaximumValue(uint32_t value) { scoreMaximumValue_ = value; }

    void SetStatisticDatas(const Statistics::Datas& datas) { statistics->SetDatas(datas); }
    void SetStatisticTitles(const std::array<std::string, 7>& titles) { statistics->SetTitles(titles); }

    bool NewRecord() const { return Elements::IsActive(newRecord); }
    void SetNewRecord(bool shown) { Elements::SetActive(newRecord, shown); }

    const Ref<Common::PianoObject>& PianoObject() const { return pianoObject; }
    void SetPianoBonus(std::string_view text) { Elements::SetText(pianoBonus, text); }
    void SetStatBonus(std::string_view text) { Elements::SetText(statBonus, text); }

    bool UseAnimation() const { return useAnimation_; }
    void SetUseAnimation(bool use) { useAnimation_ = use; }
    const Ref<Common::AdditionalCommentPlayer>& CommentPlayer() const { return commentPlayer; }

    /// Starts the comments.
    void Play() { commentPlayer->Play(); }
    void PlayScore();
    /// Shows every final value at once.
    void Skip();

private:
    uint32_t scoreValue_ = 0;
    uint32_t scoreMaximumValue_ = 999'999'999;
    bool useAnimation_ = true;
};

}  // namespace Program::View::Content::Result
