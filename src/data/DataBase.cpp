/*
 * Fills and publishes the balance database that the rest of the process reads. The InitInstance
 * functions go through Fill, which builds a new DataBase under a lock and sets the shared pointer
 * only once that has succeeded. Building loads the holders, checks them and then derives further
 * lists. Readers take the atomic pointer without the lock.
 */
#include "data/DataBase.h"

#include <atomic>
#include <mutex>

#include "base/Files.h"
#include "base/Log.h"
#include "base/ProcessWide.h"
#include "data/checks/Checker.h"
#include "data/load/BalanceFiles.h"
#include "data/load/DerivedLists.h"
#include "data/load/Modules.h"

namespace vx {

namespace {

std::atomic<const DataBase*> instance = nullptr;

/// Held while a registry is filled: the client and the local server may both ask for it.
std::mutex fillMutex;
// Empty after a reset or after InitInstance, so the next fill from a path reads again.
std::filesystem::path instanceSource;
// Growing the vector moves the owning pointers, not the databases, so addresses handed out stay
// valid.
[[clang::no_destroy]] std::vector<std::unique_ptr<const DataBase>> everFilled;
/// What was filled stays, as something may still point into it; the next fill is read afresh.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    const std::scoped_lock lock(fillMutex);
    instance = nullptr;
    instanceSource.clear();
});

/// An empty source is never taken for the one already loaded.
void Fill(const std::filesystem::path& source, const auto& read) {
    const std::scoped_lock lock(fillMutex);
    // Paths are compared as written, so another spelling of the same path is loaded anew.
    if (!source.empty() && source == instanceSource) return;
    try {
        // If reading or checking throws, neither the pointer nor the source has changed yet.
        instance = everFilled.emplace_back(std::make_unique<DataBase>(read(source))).get();
        instanceSource = source;
    } catch (const BalanceError& failure) {
        Log::Error("{}", failure.what());
        throw;
    }
}

const DataBase& CurrentDataBase() {
    const DataBase* database = instance;
    if (!database) throw std::logic_error("The balance database is not loaded");
    return *database;
}

}  // namespace

const IDataHolder& CurrentDataHolder(const std::type_info& recordClass) {
    return CurrentDataBase().GetHolder(recordClass);
}

const DerivedLists& DerivedLists::Current() {
    return *CurrentDataBase().derived;
}

const DataBase* DataBase::Instance() {
    return instance;
}

Path DataBase::LocalBundle() {
    return (Files::ContentFolder() / BundleName).replace_extension(".zip");
}

void DataBase::InitInstanceFromBundle(const std::filesystem::path& bundleFile) {
    Fill(bundleFile, BalanceFiles::FromBundle);
}

void DataBase::InitInstanceFromFolder(const std::filesystem::path& contentFolder) {
    Fill(contentFolder, BalanceFiles::FromFolder);
}

void DataBase::InitInstance(const BalanceFiles& files) {
    // The return type is spelled out because a deduced one would copy the files.
    Fill({}, [&files](const auto&) -> const BalanceFiles& { return files; });
}

DataBase::DataBase(const BalanceFiles& files) {
    Catalogue catalogue;
    Load(files, catalogue);
}

DataBase::DataBase(const BalanceFiles& files, Catalogue& catalogue) {
    Load(files, catalogue);
}

// Defined here because the header only declares DerivedLists, and deleting it needs the full type.
DataBase::~DataBase() = default;

void DataBase::Load(const BalanceFiles& files, Catalogue& catalogue) {
    holders = LoadResources(files, catalogue);
    // Runs while `derived` is still null and Instance() still gives the earlier database, so
    // checks must work from the reference passed in.
    CheckDataBase(*this, catalogue);
    derived = std::make_unique<DerivedLists>(*this);
}

const IDataHolder& DataBase::GetHolder(const std::type_info& recordClass) const {
    // A class without a holder throws std::out_of_range.
    return *holders.at(recordClass);
}

}  // namespace vx
