/*
 * Keeps a registry of functions that prepare the game and make a panel's parameters, and opens
 * panels with them for the script. Static `RegisterSample` objects fill the registry; `Show` finds
 * an entry by panel and state, calls it, and opens the panel unless the entry has done so itself.
 * The names on offer join the panel classes with the registered states, so a panel needs no sample
 * to be shown.
 */
#include "tools/drive/game/Samples.h"

#include <map>
#include <ostream>
#include <set>

#include "engine/scene/ComponentType.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

/// Time for a panel's elements to come in.
constexpr float EntranceSeconds = 1;

// A static inside a function exists from its first use, so samples in other files can register
// during static initialization, whose order across files is not fixed.
std::map<std::string, Delegate<ParamList(Driver&)>>& Samples() {
    [[clang::no_destroy]] static std::map<std::string, Delegate<ParamList(Driver&)>> samples;
    return samples;
}

void Show(Driver& driver, Words& words) {
    const std::string panel = words.Next();
    // `show UIFoo empty` looks up the sample "UIFoo empty" but opens the panel `UIFoo`.
    const std::string name = words.AtEnd() ? panel : panel + " " + words.Next();
    if (std::ranges::count(SampleNames(), name) == 0) throw std::invalid_argument("there is no panel " + name);

    FinishStartUp(driver);
    const auto ui = UIController::Instance();
    const auto before = ui->FindPanel(panel);
    const ParamList parameters = Samples()[name](driver);
    // An unchanged panel means that the sample did not open it and only gave the parameters.
    if (ui->FindPanel(panel) == before) ui->ShowPanelByName(panel, parameters);
    if (!ui->IsPanelAlive(panel)) throw std::runtime_error(panel + " did not open");
    // A player reaches a full screen by a button that also sends the main menu's own away.
    const auto shown = ui->FindPanel(panel);
    // Popups leave the main menu in view, and so does a panel that was already there before the
    // sample ran, such as the main menu itself.
    if (const auto mainMenu = ui->GetPanel<MainMenuRole>(); mainMenu && !shown->IsPopup && shown != before)
        mainMenu->ShowGUI(false);
    driver.Run(EntranceSeconds);
}

void ListPanels(Driver& driver, Words&) {
    for (const std::string& name : SampleNames()) driver.Out() << name << '\n';
}

const RegisterLine lines[] = {{"show", Show}, {"panels", ListPanels}};

}  // namespace

RegisterSample::RegisterSample(const std::string& name, Delegate<ParamList(Driver&)> make) {
    Samples()[name] = std::move(make);
}

// Makes one object of each component type to see whether it is a panel, so their constructors run
// here.
std::vector<std::string> PanelClasses() {
    std::vector<std::string> names;
    for (const ComponentType* type : ComponentType::All())
        if (type->Make().As<UIPanelBase>()) names.push_back(type->Name);
    return names;
}

std::vector<std::string> SampleNames() {
    // The set sorts the names and merges a panel with the sample of the same name.
    std::set<std::string> names;
    for (const std::string& name : PanelClasses()) names.insert(name);
    for (const auto& sample : Samples()) names.insert(sample.first);
    return {names.begin(), names.end()};
}

}  // namespace vx::drive
