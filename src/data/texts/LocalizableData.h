/// How balance records refer to texts.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace vx {

/// The id of a row of the text table.
struct LocalizationID {
    std::string id;

    auto operator<=>(const LocalizationID&) const = default;
};
BOOST_DESCRIBE_STRUCT(LocalizationID, (), (id))

/// A record with a name and a description in the current language.
struct LocalizableData {
    LocalizationID NameId;
    LocalizationID DescriptionId;

    std::string GetName() const;
    std::string GetDescription() const;
};
BOOST_DESCRIBE_STRUCT(LocalizableData, (), (NameId, DescriptionId))

}  // namespace vx
