/// A list with a card for every car of the game, class C first.
#pragma once

#include "engine/gui/widgets/ScrollView.h"
#include "ui/cards/UICarCard.h"

namespace vx {

/// The filter that lets only that class through; every class for `None`.
VehicleClassTypeFilter ConvertTypeToFilter(VehicleClassType type);

class UICarCards : public Component {
public:
    using ClickAction = Delegate<void(Ref<VehicleSaveData>)>;

    /// Replaces the cards of an earlier call.
    void InitCarList(const ClickAction& onClick);
    /// Redraws the cards, and shows those that the filter lets through.
    void Refresh(VehicleClassTypeFilter filter = VehicleClassTypeFilter::All);
    /// Lets every card unfold from a line.
    void Unfold();
    /// Scrolls to the selected car, or to the start while the filter hides that.
    void ScrollToMyPosition(float seconds);

private:
    Ref<ScrollView> scrollCars;
    Ref<UICarCard> uiCarCard;
    std::vector<Ref<UICarCard>> uiCarCards;

    BOOST_DESCRIBE_CLASS(UICarCards, (Component), (), (), (scrollCars, uiCarCard))
};

}  // namespace vx
