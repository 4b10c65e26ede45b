/// The row of one stat of a car, with the buttons that upgrade it, and a list of such rows.
#pragma once

#include <optional>

#include "data/vehicles/VehicleType.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class VehicleSaveData;
struct VehicleStatTypeData;

/// Whether the player upgrades that stat; the others follow from these.
bool IsUpgradedStat(StatType type);

class UICarStat : public Component {
public:
    /// Raised when the server has granted an upgrade that was asked for here.
    Action OnUpgraded;

    /// The bars, the value, the level and the way to the next level. `showNext` adds what that level would bring.
    void Set(const VehicleStatTypeData& stat, Ref<VehicleSaveData> car, bool showNext);
    /// Only the name, the value and the level.
    void Set(const VehicleStatTypeData& stat, float value, int level);

private:
    void ShowBars(const VehicleStatTypeData& stat, float current, std::optional<float> next);
    void ShowOffer();
    const Price* GetPrice() const;
    void OnBtnUpgrade();
    Task<> OnBtnUpgradeVideo();
    Task<> UpgradeVehicleStat(bool isVideo);

    OptionalRef<Image> imgIcon;
    OptionalRef<Text> txtName, txtTooltipDesc, txtValue, txtChange, txtLevel;
    OptionalRef<UIProgressBar> pbMax, pbAct, pbChange;
    OptionalRef<SceneObject> goUpgradable, goUpgradableWithVideo, goRankLimit;
    OptionalRef<UIButton> btnUpgrade, btnUpgradeVideo;
    StatType type = StatType::None;
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(UICarStat, (Component), (), (),
                         (imgIcon, txtName, txtTooltipDesc, txtValue, txtChange, txtLevel, pbMax, pbAct, pbChange,
                          goUpgradable, goUpgradableWithVideo, goRankLimit, btnUpgrade, btnUpgradeVideo))
};

/// One row for each of the stats that the balance data marks as visible or, with `lesser`, for each of the others.
class UICarStats : public Component {
public:
    using StatFilter = std::function<bool(StatType)>;

    Action OnUpgraded;

    void RefreshCarStats(const Ref<VehicleSaveData>& car, const StatFilter& showsNext);
    /// Without bars and buttons.
    void ShowValues(const VehicleSaveData& car);

private:
    void ForEachRow(const std::function<void(UICarStat&, const VehicleStatTypeData&)>& fill);

    bool lesser = false;
    Ref<UICarStat> uiCarStat;
    std::vector<Ref<UICarStat>> uiCarStats;

    BOOST_DESCRIBE_CLASS(UICarStats, (Component), (), (), (lesser, uiCarStat))
};

}  // namespace vx
