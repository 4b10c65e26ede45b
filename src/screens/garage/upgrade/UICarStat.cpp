/*
 * Draws a car's stats as rows and offers the next level of a stat for its price or for a video.
 * UICarStats walks the stat data, gets a row for each stat it shows and fills it through one of
 * the two Set overloads. The row remembers the stat's type and the car, which the bars, the offer
 * and the button handlers read later. After a granted upgrade the row does not redraw its values
 * itself but raises OnUpgraded.
 */
#include "screens/garage/upgrade/UICarStat.h"

#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarStat);
VX_COMPONENT(UICarStats);

using Extensions::SetActiveFast;
using Extensions::SetText;

namespace {

/// The server grants no stat level for a video from this level index on.
constexpr int FirstLevelWithoutVideo = 5;

/// At most two decimals.
std::string FormatStat(float value) {
    // 3.14159 becomes 314 and then 3.14; the general format drops trailing zeros, so 5.0 reads as
    // 5.
    return fmt::format("{:g}", std::round(value * 100) / 100);
}

float ShareOfRange(const VehicleStatTypeData& stat, float value) {
    const float range = stat.MaxValue - stat.MinValue;
    // In a range from 100 to 300, 150 gives 0.25 and 350 is held at 1; an empty range gives 0
    // instead of a division by zero.
    return range == 0 ? 0 : std::clamp((value - stat.MinValue) / range, 0.0f, 1.0f);
}

}  // namespace

bool IsUpgradedStat(StatType type) {
    using enum StatType;
    return type == POWER || type == HANDLING || type == REACTION || type == NITRO;
}

void UICarStat::Set(const VehicleStatTypeData& stat, float value, int level) {
    if (std::exchange(type, stat.Type) != stat.Type) Extensions::SetSprite(imgIcon, stat.Icon);
    SetText(txtName, stat.GetName());
    SetText(txtTooltipDesc, stat.GetDescription());
    SetText(txtValue, FormatStat(value));
    SetText(txtLevel, level);
    // All marks go off here and only ShowOffer turns one on again, so a car that is not owned
    // shows none.
    for (const auto& mark : {goUpgradable, goUpgradableWithVideo, goRankLimit}) SetActiveFast(mark, false);
}

void UICarStat::Set(const VehicleStatTypeData& stat, Ref<VehicleSaveData> car, bool showNext) {
    vehicleSaveData = std::move(car);
    const float current = vehicleSaveData->GetStatData().GetValue(stat.Type);
    const bool isUpgraded = IsUpgradedStat(stat.Type);
    // Has to run before the bars and the offer, since it sets the type that they read. The level
    // shown is the index plus one, so index 4 reads as level 5.
    Set(stat, current, vehicleSaveData->GetStatLevelIdx(stat.Type) + 1);
    ShowBars(stat, current,
             showNext && isUpgraded ? std::optional(vehicleSaveData->GetNextVehcileStatValue(type)) : std::nullopt);
    // The references are optional, and ShowOffer uses both buttons unchecked.
    if (isUpgraded && vehicleSaveData->IsOwned() && btnUpgrade && btnUpgradeVideo) ShowOffer();
}

void UICarStat::ShowBars(const VehicleStatTypeData& stat, float current, std::optional<float> next) {
    if (pbMax) pbMax->Set(ShareOfRange(stat, vehicleSaveData->GetVehicleData()->GetLastStatData().GetValue(type)));
    if (pbAct) pbAct->Set(ShareOfRange(stat, current));

    // From 120 to 126.5 the text reads +6.5, and a falling value brings its own minus sign.
    // Without a next value the change is 0, which hides the text and its bar.
    const float change = next.value_or(current) - current;
    SetActiveFast(pbChange, change != 0);
    SetActiveFast(txtChange, change != 0);
    if (pbChange) pbChange->Set(ShareOfRange(stat, current + change));
    SetText(txtChange, (change > 0 ? "+" : "") + FormatStat(change));
}

void UICarStat::ShowOffer() {
    const Price* price = GetPrice();
    const bool atLimit = vehicleSaveData->IsStatRankLimitReached(type);
    // Exactly one of the three marks ends up on, and the rank limit comes first. A player who
    // cannot pay is offered the video at level index 4, but at index 5 the paid upgrade, whose
    // click then leads to the popup.
    const bool forVideo =
        !UserManager::Me()->HasPrice(price) && vehicleSaveData->GetStatLevelIdx(type) < FirstLevelWithoutVideo;
    SetActiveFast(goUpgradable, !atLimit && !forVideo);
    SetActiveFast(goUpgradableWithVideo, !atLimit && forVideo);
    SetActiveFast(goRankLimit, atLimit);
    btnUpgrade->SetPrice(price ? *price : Price());
    btnUpgrade->Click = {this, &UICarStat::OnBtnUpgrade};
    btnUpgradeVideo->Click = {this, &UICarStat::OnBtnUpgradeVideo};
}

const Price* UICarStat::GetPrice() const {
    return vehicleSaveData->GetVehicleData()->GetVehicleClassData()->GetStatUpgradePrice(
        vehicleSaveData->GetStatLevelIdx(type));
}

void UICarStat::OnBtnUpgrade() {
    // Looked up again at the click, so that it fits the level the car has by then.
    const Price* price = GetPrice();
    if (UserManager::Me()->HasPrice(price))
        UpgradeVehicleStat(false);
    else
        UIController::Instance()->ShowNotEnoughMoneyPopup(*price, {this, &UICarStat::OnBtnUpgrade});
}

Task<> UICarStat::OnBtnUpgradeVideo() {
    const ButtonHold hold(btnUpgradeVideo);
    if (co_await WatchVideo(AdPlacement::UPGRADE_VEHICLE_STAT)) co_await UpgradeVehicleStat(true);
}

Task<> UICarStat::UpgradeVehicleStat(bool isVideo) {
    // Both buttons are held during the request, as they ask for the same level.
    const ButtonHold holdPaid(btnUpgrade), holdVideo(btnUpgradeVideo);
    const auto response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_upgradeVehicleStat,
        {vehicleSaveData->Type, type, vehicleSaveData->GetStatLevelIdx(type), isVideo});
    if (!IsAlive() || !Succeeded(response)) co_return;
    if (txtValue) Tween::PunchScale(txtValue, Vec3(0.5f), 0.4f, 0);
    OnUpgraded();
}

void UICarStats::RefreshCarStats(const Ref<VehicleSaveData>& car, const StatFilter& showsNext) {
    ForEachRow([&](UICarStat& row, const VehicleStatTypeData& stat) { row.Set(stat, car, showsNext(stat.Type)); });
}

void UICarStats::ShowValues(const VehicleSaveData& car) {
    const VehicleStatData values = car.GetStatData();
    ForEachRow([&](UICarStat& row, const VehicleStatTypeData& stat) {
        row.Set(stat, values.GetValue(stat.Type), car.GetStatLevelIdx(stat.Type) + 1);
    });
}

void UICarStats::ForEachRow(const std::function<void(UICarStat&, const VehicleStatTypeData&)>& fill) {
    size_t index = 0;
    for (const VehicleStatTypeData* stat : VehicleStatTypeData::GetDatas()) {
        // Skipping before the index advances leaves no gaps: if the second of three stats is
        // skipped, the third gets row 1.
        if (stat->IsVisibleOnUI == lesser) continue;
        const auto row = UIController::GetOrCreateListElement(uiCarStats, index++, uiCarStat);
        row->SetActive(true);
        // Handed on at each fill, so a handler set on the list later gets to the rows only with
        // the next fill.
        row->OnUpgraded = OnUpgraded;
        fill(*row, *stat);
    }
}

}  // namespace vx
