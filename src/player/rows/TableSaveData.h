/// The base of every row of the player's tables. A row ties each of its fields to a column once, in `DescribeFields`,
/// and that one description serves the client, which reads rows, and the server, which writes them.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Object.h"

namespace vx {

class JsonRow;
class RowFields;

/// Rules are computed on demand from the stored fields, the server time that the caller passes and the balance data.
class TableSaveData : public Object {
public:
    /// Takes over the fields that `row` carries and keeps the others. Throws `FormatError` at the first text that does
    /// not convert; the fields before it have then changed.
    void Init(const JsonRow& row);

    /// Every described field, under its long name.
    JsonRow ToRow() const;

    /// False when the row names a record, such as an arena or a tier, that the balance data lacks.
    virtual bool HasBalanceData() const { return true; }

protected:
    /// An id of 0 names nothing, as in an empty slot or in a row that leaves the field out.
    template <class Id>
    static bool IsUnsetOrKnown(Id id, const void* record) {
        return id == Id{} || record != nullptr;
    }

    virtual void DescribeFields(RowFields& field) = 0;
    /// The row's own clamps, defaults and marks, applied after each read.
    virtual void AfterInit() {}
};

}  // namespace vx
