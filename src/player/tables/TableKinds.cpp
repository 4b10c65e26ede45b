/*
 * Cuts a response's text into rows and hands them one by one to the virtual UpdateRow or
 * DeleteRow. The kinds of table differ here only in RowsOf, which decides how many rows a text can
 * give.
 */
#include "player/tables/TableKinds.h"

#include "base/Log.h"
#include "server/protocol/JsonRow.h"

namespace vx {
namespace {

void ForEachRow(const std::vector<JsonRow>& rows, auto apply) {
    for (const JsonRow& row : rows) {
        // The try stands inside the loop, so an unreadable row costs only itself; an error other
        // than FormatError still ends the whole pass.
        try {
            apply(row);
        } catch (const FormatError& error) {
            Log::Error("A row from the server is skipped: {}", error.what());
        }
    }
}

}  // namespace

void IDBTable_Data::Update(std::string_view json) {
    ForEachRow(RowsOf(json), [this](const JsonRow& row) { UpdateRow(row); });
}

void IDBTable_Data::Delete(std::string_view json) {
    ForEachRow(RowsOf(json), [this](const JsonRow& row) { DeleteRow(row); });
}

std::vector<JsonRow> IDBTable_Data::RowsOf(std::string_view json) const {
    return JsonRow::ParseArray(json);
}

void IDBTable_Data::ReadInto(TableSaveData& row, const JsonRow& json) {
    row.Init(json);
    // Asked only after Init, since it judges the row as read.
    if (!row.HasBalanceData())
        throw FormatError(fmt::format("A {} names something that the balance data lacks", TypeName(typeid(row))));
}

std::vector<JsonRow> ListTableBase::RowsOf(std::string_view json) const {
    auto row = JsonRow::ParseObject(json);
    if (!row) return {};
    return {std::move(*row)};
}

std::vector<JsonRow> SingleRowTableBase::RowsOf(std::string_view json) const {
    auto rows = JsonRow::ParseArray(json);
    if (rows.size() > 1) rows.resize(1);
    return rows;
}

}  // namespace vx
