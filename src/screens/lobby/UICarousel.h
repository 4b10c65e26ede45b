/// A row of large cards of which one stands in the middle at full size, while its neighbours wait smaller and dimmed.
#pragma once

#include "ui/widgets/ScrollSnap.h"
#include "ui/widgets/UIButton.h"

namespace vx {

/// One page. Away from the middle it trades its details for a summary, and a click only fetches it.
class UICarouselCard : public Component {
public:
    static constexpr float SideScale = 0.7f;

    void Scale(float scale, bool selected);
    float GetScale() const { return lastScale; }
    bool IsSelected() const { return isSelected; }

private:
    friend class UICarousel;

    Ref<GuiRect> imgFog, goCentred;
    Ref<UIButton> btnCentre;
    std::vector<Ref<GuiRect>> goDetails, goSummary;
    float lastScale = -1;
    bool isSelected = false;

    BOOST_DESCRIBE_CLASS(UICarouselCard, (Component), (), (), (imgFog, goCentred, btnCentre, goDetails, goSummary))
};

class UICarousel : public HorizontalScrollSnap {
public:
    /// Takes the cards that are switched on as its pages, and starts at one of them.
    void Init(int page);

    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float) override { ScaleCards(); }

private:
    /// Leaves room at both ends for the first and the last card to reach the middle.
    void FitToView();
    void ScaleCards();

    std::vector<Ref<UICarouselCard>> cards;
    float viewWidth = 0;
    int lastSfxPlayed = -1;

    BOOST_DESCRIBE_CLASS(UICarousel, (HorizontalScrollSnap), (), (), ())
};

}  // namespace vx
