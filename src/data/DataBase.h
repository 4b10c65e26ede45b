/// The read-only registry of balance tables. It is filled and checked in one step, before anything reads it;
/// the record classes' static queries answer from `DataBase::Instance()`.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "data/IData.h"

namespace vx {

struct BalanceFiles;
struct Catalogue;
struct DerivedLists;

/// The balance data cannot be read or breaks a rule. Each line of the message names file, record and field.
struct BalanceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DataBase {
public:
    using Holders = std::unordered_map<std::type_index, std::unique_ptr<IDataHolder>>;

    static constexpr const char* BundleName = "database";
    /// That bundle's file in the game's content folder.
    static std::filesystem::path LocalBundle();

    /// Null until the first successful fill.
    static const DataBase* Instance();

    /// Fills the registry from the baked bundle file. A later call with the same file (a restart of the client,
    /// or the local server beside it) does nothing. Throws `BalanceError` and then leaves `Instance` as it was.
    static void InitInstanceFromBundle(const std::filesystem::path& bundleFile = LocalBundle());
    /// The same from the sources: a folder that holds balance/, texts/ and panels/.
    static void InitInstanceFromFolder(const std::filesystem::path& contentFolder);
    /// Always fills a new registry. Earlier ones stay alive for whoever still points into them.
    static void InitInstance(const BalanceFiles& files);

    /// Reads and checks every asset without touching `Instance`. Throws `BalanceError`.
    explicit DataBase(const BalanceFiles& files);
    /// Also lists what the records refer to.
    DataBase(const BalanceFiles& files, Catalogue& catalogue);
    ~DataBase();

    template <class T>
    const std::vector<const T*>& GetDatas() const {
        return static_cast<const DataHolder<T>&>(GetHolder(typeid(T))).Data();
    }
    template <class T, class Key>
    const T* GetData(Key id) const {
        for (const T* record : GetDatas<T>())
            if (record->IDType == static_cast<int32_t>(id)) return record;
        return nullptr;
    }
    const IDataHolder& GetHolder(const std::type_info& recordClass) const;

private:
    friend struct DerivedLists;

    void Load(const BalanceFiles& files, Catalogue& catalogue);

    Holders holders;
    std::unique_ptr<const DerivedLists> derived;
};

}  // namespace vx
