/// The balance files and texts become the bundle "database", once they have passed the same checks as at loading.

#include "base/Clock.h"
#include "base/Text.h"
#include "data/DataBase.h"
#include "data/client/BundleData.h"
#include "data/economy/BattlePassData.h"
#include "data/load/BalanceFiles.h"
#include "data/load/Catalogue.h"
#include "data/load/Notation.h"
#include "data/load/TextTable.h"
#include "data/social/ClanData.h"
#include "tools/bake/data/TextIds.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {
namespace {

/// Left to the baker, because a player's wrong clock must not keep the game from loading.
void RequirePast(const SerializableDateTime& date, std::string_view place) {
    // The baker's own clock decides, in UTC, and a date equal to the present moment still passes.
    if (date.DateTime() > Clock::UtcNow()) throw BalanceError(fmt::format("{}: must lie in the past", place));
}

// Building the `DataBase` fills the catalogue and checks the files, so it comes before any output:
// when a check throws, nothing has been written.
void BakeDataBase(const Path& content, Output& out) {
    const BalanceFiles files = BalanceFiles::FromFolder(content);
    Catalogue catalogue;
    const DataBase database(files, catalogue);
    RequirePast(database.GetDatas<ClanData>().front()->FirstSeasonmMonth, "balance/clandatas.json: FirstSeasonmMonth");
    RequirePast(database.GetDatas<BattlePassData>().front()->FirstSeasonMonth,
                "balance/battlepass.json: FirstSeasonMonth");

    // The files go into the bundle under their own paths with their contents unchanged; the parsed
    // database serves only for the checks and the lists below.
    for (const auto& [path, contents] : files.Entries) out.Write(DataBase::BundleName, path, contents);
    // Every asset named in the data becomes a demand on the bundle that should hold it, or on
    // `Resources` if it names no bundle. `place` goes along to tell where the demand came from.
    // Assets without a name ask for nothing.
    for (const auto& [asset, place, arena] : catalogue.All<AssetData>())
        if (!asset->Name.empty())
            out.Require(asset->AssetBundleName.empty() ? Resources : asset->AssetBundleName,
                        std::string(EntryOf(*asset)), place);
    for (const BundleData* bundle : database.GetDatas<BundleData>()) {
        // The game loads every bundle that is listed, so each must exist even if no stage puts anything into it.
        const std::string name = ToString(bundle->ID);
        // A small text file that holds the bundle's own name is enough to make the bundle exist.
        out.Write(name, name + ".txt", name);
        if (bundle->GetBundleType() != BundleType::InstallTime) out.DeliverOnDemand(name);
    }
}

// Gathers every unknown id in all the files before it throws, so one run reports the whole list,
// one problem to a line. A text that nobody uses is no problem.
void CheckTextIds(const Path& project, const std::vector<Path>& users) {
    std::set<std::string> known;
    for (const LocalizationString& row : ReadTextTable(BalanceFiles::FromFolder(project / "content")))
        known.insert(row.Id.id);

    std::vector<std::string> problems;
    for (const Path& file : users) {
        const std::string source = Files::ReadText(file);
        // The extension picks the scanner: panels write ids as attributes, while all other files
        // are read as code.
        for (const std::string& id : file.extension() == ".xml" ? TextIdsInTemplate(source) : TextIdsInCode(source))
            if (!known.contains(id))
                problems.push_back(
                    fmt::format("{}: content/texts has no text {}", file.lexically_relative(project).string(), id));
    }
    if (!problems.empty()) throw BalanceError(text::Join(problems, "\n"));
}

void PlanData(Plan& plan) {
    const std::vector<Path> panels = plan.List("panels", ".xml");
    plan.Add("database", {plan.Content("balance"), plan.Content("texts"), plan.Content("panels")},
             [content = plan.Content("")](Output& out) { BakeDataBase(content, out); });

    std::vector<Path> users = panels;
    for (const Path& file : FilesAt(plan.Project("src")))
        if (file.extension() == ".cpp" || file.extension() == ".h") users.push_back(file);
    // The texts are an input as well as the users, because removing a text can break an id in a
    // file that hasn't changed.
    std::vector<Path> inputs = users;
    inputs.push_back(plan.Content("texts"));
    // This step writes no output; it only passes or throws. The lists are captured by value
    // because the step may run after `PlanData` has returned.
    plan.Add("text ids", inputs, [users, project = plan.Project("")](Output&) { CheckTextIds(project, users); });
}

// The constructor of this static object registers the stage, so no other code here calls
// `PlanData`.
const RegisterStage stage({.Name = "data", .Code = {"tools/bake/data", "src/data"}, .MakePlan = PlanData});

}  // namespace
}  // namespace vx::bake
