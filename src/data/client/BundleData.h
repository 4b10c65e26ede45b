/// The content bundles and how each reaches the player. A bundle's file is named after its `BundleID`.
#pragma once

#include "base/Enum.h"
#include "core/plain/BundleRecord.h"
#include "data/IData.h"

namespace vx {

VX_ENUM(BundleID, bundle = 0, track_desert = 100, track_city_classic = 101, track_city_modern = 102, track_forest = 103,
        track_nightcity = 104, track_oceancity = 105, car_001 = 1001, car_002 = 1002, car_003 = 1003, car_004 = 1004,
        car_005 = 1005, car_006 = 1006, car_007 = 1007, car_008 = 1008, car_009 = 1009, car_010 = 1010, car_011 = 1011,
        car_012 = 1012, car_013 = 1013, car_014 = 1014, car_015 = 1015, car_016 = 1016, car_017 = 1017, car_018 = 1018,
        car_019 = 1019, car_020 = 1020, wheels = 2001, vinyls = 2002);

struct BundleData : IData<BundleData, BundleID> {
    BundleID ID = BundleID::bundle;
    BundleType IOS_Type = BundleType::InstallTime;
    BundleType Android_Type = BundleType::InstallTime;  ///< The one that this client follows.
    int32_t Priority = 0;                               ///< Lower downloads first.

    BundleType GetBundleType() const { return Android_Type; }
    void SetBundleType(BundleType type) { Android_Type = type; }

    /// The whole table, as `BundleLoader::Configure` takes it.
    static std::vector<BundleRecord> GetRecords() {
        std::vector<BundleRecord> records;
        for (const BundleData* data : GetDatas())
            records.push_back({ToString(data->ID), data->Android_Type, data->Priority});
        return records;
    }
};
BOOST_DESCRIBE_STRUCT(BundleData, (), (ID, IOS_Type, Android_Type, Priority))

}  // namespace vx
