/*
 * Finds panel records in the loaded table: one by its asset's name, or all those flagged for
 * preloading.
 */
#include "data/client/UIPanelData.h"

#include "data/shared/Lookup.h"

namespace vx {

const UIPanelData* UIPanelData::GetData(std::string_view panelName) {
    return FindBy(
        GetDatas(), [](const UIPanelData& panel) { return std::string_view(panel.PanelAsset.Name); }, panelName);
}

std::vector<const UIPanelData*> UIPanelData::GetPreLoadingPanels() {
    return Filtered(GetDatas(), &UIPanelData::Preload);
}

}  // namespace vx
