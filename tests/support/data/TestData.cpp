/*
 * Reads the balance files from the content folder, applies text edits in their given order and
 * installs the result as the database.
 */
#include "tests/support/data/TestData.h"

#include "data/DataBase.h"
#include "data/texts/LocalizationData.h"

namespace vx::test {

BalanceFiles DataFiles(const std::vector<DataEdit>& edits) {
    BalanceFiles files = BalanceFiles::FromFolder("content");
    for (const auto& [file, from, to] : edits) {
        std::string& text = files.Entries[file];
        const size_t at = text.find(from);
        if (at == std::string::npos) throw std::invalid_argument(file + " does not hold " + from);
        // An empty From is found at 0 and replaces the whole text, which is empty for a new file.
        text.replace(at, from.empty() ? text.size() : from.size(), to);
    }
    return files;
}

void LoadDataBase(const std::vector<DataEdit>& edits) {
    DataBase::InitInstance(DataFiles(edits));
    // Passing through None makes EN a real change even when it was current.
    LocalizationData::ChangeLocalization(LanguageType::None);
    LocalizationData::ChangeLocalization(LanguageType::EN);
}

}  // namespace vx::test
