#include "player/rows/TableSaveData.h"

#include "player/rows/RowFields.h"

namespace vx {

void TableSaveData::Init(const JsonRow& row) {
    RowFields reader = RowFields::Reading(row);
    DescribeFields(reader);
    AfterInit();
}

JsonRow TableSaveData::ToRow() const {
    JsonRow row;
    RowFields writer = RowFields::Writing(row);
    const_cast<TableSaveData*>(this)->DescribeFields(writer);  // A writer only looks at the fields.
    return row;
}

}  // namespace vx
