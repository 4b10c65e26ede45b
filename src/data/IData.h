/// The base of every record of the balance database, and the look-ups that all tables share.
/// Records never change and are never freed, so any thread may keep and read a `const T*`.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <deque>
#include <typeinfo>
#include <vector>

namespace vx {

/// The registry's entry for one record class.
struct IDataHolder {
    virtual ~IDataHolder() = default;
};

template <class T>
class DataHolder : public IDataHolder {
public:
    const T& Add(T record) { return *datas.emplace_back(&records.emplace_back(std::move(record))); }
    const std::vector<const T*>& Data() const { return datas; }

private:
    std::deque<T> records;
    std::vector<const T*> datas;
};

/// The current registry's holder of a record class. Throws when no database is loaded.
const IDataHolder& CurrentDataHolder(const std::type_info& recordClass);

/// `T` is the record class itself and `Key` what its records are found by.
template <class T, class Key = int32_t>
struct IData {
    /// The record's key as a number; set by the loader.
    int32_t IDType = 0;

    /// The whole table, in stored order.
    static const std::vector<const T*>& GetDatas() {
        return static_cast<const DataHolder<T>&>(CurrentDataHolder(typeid(T))).Data();
    }
    /// The first record with that key, or null.
    static const T* GetData(Key id) {
        for (const T* record : GetDatas())
            if (record->IDType == static_cast<int32_t>(id)) return record;
        return nullptr;
    }
    static std::vector<const T*> GetDatas(Key id) {
        std::vector<const T*> matches = GetDatas();
        std::erase_if(matches, [id](const T* record) { return record->IDType != static_cast<int32_t>(id); });
        return matches;
    }
};

/// A table of exactly one record.
template <class T>
struct ISingleData : IData<T> {
    static const T* GetData() { return IData<T>::GetDatas().front(); }
};

}  // namespace vx
