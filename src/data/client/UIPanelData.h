/// Where each panel's template is. Every panels/<area>/UI*.xml has a record, named after its file.
#pragma once

#include <string_view>
#include <vector>

#include "core/plain/AssetData.h"
#include "data/IData.h"

namespace vx {

struct UIPanelData : IData<UIPanelData> {
    AssetData PanelAsset;  ///< Its `Name` is the panel's class name.
    bool Preload = false;

    static const UIPanelData* GetData(std::string_view panelName);
    static std::vector<const UIPanelData*> GetPreLoadingPanels();
};
BOOST_DESCRIBE_STRUCT(UIPanelData, (), (PanelAsset, Preload))

}  // namespace vx
