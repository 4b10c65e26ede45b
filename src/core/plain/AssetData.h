/// A balance record's reference to a content asset, which `AssetManager` resolves.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace vx {

struct AssetData {
    std::string PrefabID;
    /// Empty for no asset. A name other than the stem of the path's file means an asset inside that file.
    std::string Name;
    /// The bundle's entry; for a built-in resource, "Resources/" and the entry.
    std::string Path;
    /// Empty for a built-in resource.
    std::string AssetBundleName;

    AssetData Copy() const { return *this; }
    bool operator==(const AssetData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AssetData, (), (PrefabID, Name, Path, AssetBundleName))

}  // namespace vx
