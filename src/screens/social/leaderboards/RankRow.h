/// What the rows of all ranked lists share, whether they show a player or a clan: zone mark, rank and score.
#pragma once

#include "data/economy/CurrencyType.h"
#include "ui/widgets/UIButton.h"

namespace vx {

struct TierData;

class RankRow : public Component {
public:
    void SetPromoted() { ShowMark(goPromote); }
    void SetDemoted() { ShowMark(goDemote); }
    /// For the newest row of a league table: marks its zone, and moves the zone's divider behind it where one belongs.
    void ShowZone(const TierData& tier, int rank, SceneObject& promoteDivider, SceneObject& demoteDivider);
    Vec2 ScoreIconPosition() const { return imgScore->GetRect().WorldPosition(); }

    void Hide() { anim->SetActive(false); }
    void Show() { anim->SetActive(true); }
    /// Plays the row's clip, in the course of which the old rank and score give way to the new.
    Task<> PlayAnim_RankUp(int oldRank, int oldScore, int newRank, int newScore);

protected:
    /// Also marks the row as staying where it is.
    void SetRow(bool isOwn, CurrencyType scoreCurrency, Action onClick);
    /// Dashes stand for one who has no place yet.
    void ShowStanding(int rank, int64_t score, bool isPlaced = true);

private:
    void ShowMark(const Ref<SceneObject>& mark);

    Ref<SceneObject> goPromote, goStay, goDemote, goMe;
    Ref<Text> txtRank, txtScore;
    Ref<Image> imgScore;
    Ref<UIButton> btn;
    Ref<Animator> anim;

    BOOST_DESCRIBE_CLASS(RankRow, (Component), (), (),
                         (goPromote, goStay, goDemote, goMe, txtRank, txtScore, imgScore, btn, anim))
};

}  // namespace vx
