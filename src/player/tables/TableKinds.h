/// The three kinds of table that hold a player's rows: by key, as a list, and as one row.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/plain/SerializableDictionary.h"
#include "player/rows/TableSaveData.h"

namespace vx {

/// Takes the texts that a response sends for one table. A row that cannot be read, or that names something which the
/// balance data lacks, is logged and skipped whole; the others still apply.
class IDBTable_Data {
public:
    virtual ~IDBTable_Data() = default;

    virtual void Update(std::string_view json);
    void Delete(std::string_view json);

protected:
    /// The rows of one text: by default, the elements of an array.
    virtual std::vector<JsonRow> RowsOf(std::string_view json) const;
    /// These two throw `FormatError` before they change anything. Most tables never delete.
    virtual void UpdateRow(const JsonRow& json) = 0;
    virtual void DeleteRow(const JsonRow&) {}

    template <class Row>
    static Ref<Row> ReadRow(const JsonRow& json) {
        auto row = MakeRef<Row>();
        ReadInto(*row, json);
        return row;
    }

private:
    static void ReadInto(TableSaveData& row, const JsonRow& json);
};

/// Rows by a key made of their own fields, in the order of their arrival. A row that comes again is read into the same
/// object, so whoever holds it sees the change. The `Get` of such a table adds a default row on a miss.
template <class Key, class Row>
class DictionaryTable : public IDBTable_Data {
public:
    using Rows = std::vector<Ref<Row>>;

    /// Empty for a missing key.
    Ref<Row> Find(const Key& key) const {
        const Ref<Row>* row = rows.Find(key);
        return row ? *row : nullptr;
    }
    /// A snapshot, which stays good while look-ups add rows.
    Rows Values() const { return rows.Values(); }
    template <class Predicate>
    Rows Where(Predicate matches) const {
        Rows found;
        for (const auto& [key, row] : rows)
            if (matches(*row)) found.push_back(row);
        return found;
    }
    int Count() const { return rows.Count(); }

    /// Adds the row, or puts it in place of the one with its key.
    void Set(Ref<Row> row) { rows.Set(KeyOf(*row), row); }
    void Clear() { rows.Clear(); }

protected:
    virtual Key KeyOf(const Row& row) const = 0;
    /// Whether a new row from the server is kept.
    virtual bool IsStorable(const Row&) const { return true; }

    void UpdateRow(const JsonRow& json) override {
        const Ref<Row> read = ReadRow<Row>(json);
        if (const Ref<Row> known = Find(KeyOf(*read)))
            known->Init(json);
        else if (IsStorable(*read))
            Set(read);
    }

    /// The stored row with the key of `fallback`, which is stored when there is none.
    Ref<Row> GetOrAdd(Row fallback) {
        Ref<Row>& row = rows[KeyOf(fallback)];
        if (!row) row = MakeRef<Row>(std::move(fallback));
        return row;
    }
    void Remove(const Row& withKeyOf) { rows.Remove(KeyOf(withKeyOf)); }
    void RemoveAll(const Rows& unwanted) {
        for (const Ref<Row>& row : unwanted) Remove(*row);
    }

private:
    SerializableDictionary<Key, Ref<Row>> rows;
};

/// A table whose key is one field of the row, and that drops a new row whose key is 0.
template <class Row, auto KeyField, class Key = std::remove_cvref_t<decltype(std::declval<Row>().*KeyField)>>
class NonZeroKeyTable : public DictionaryTable<Key, Row> {
protected:
    Key KeyOf(const Row& row) const override { return row.*KeyField; }
    bool IsStorable(const Row& row) const override { return row.*KeyField != Key{}; }
};

/// Each text is one row, which is appended; so a caller empties the list before the command that refills it.
class ListTableBase : public IDBTable_Data {
protected:
    std::vector<JsonRow> RowsOf(std::string_view json) const override;
};

template <class Row>
class ListTable : public ListTableBase {
public:
    std::vector<Ref<Row>> Values() const { return rows; }
    int Count() const { return static_cast<int>(rows.size()); }
    template <class Predicate>
    void RemoveIf(Predicate isUnwanted) {
        std::erase_if(rows, [&](const Ref<Row>& row) { return isUnwanted(*row); });
    }
    void Clear() { rows.clear(); }

protected:
    void UpdateRow(const JsonRow& json) override { rows.push_back(ReadRow<Row>(json)); }

private:
    std::vector<Ref<Row>> rows;
};

/// Only the first row of a text counts.
class SingleRowTableBase : public IDBTable_Data {
protected:
    std::vector<JsonRow> RowsOf(std::string_view json) const override;
};

/// The table is itself the one row.
template <class Row>
class SingleRowTable : public Row, public SingleRowTableBase {
protected:
    void UpdateRow(const JsonRow& json) override {
        ReadRow<Row>(json);  // A trial, so that a bad row changes nothing.
        this->Init(json);
    }
};

}  // namespace vx
