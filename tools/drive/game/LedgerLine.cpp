/// `ledger`: the coins and gems on the top bar, and the keys that the player holds, are what the server's ledger has
/// moved for the account.

#include <fmt/format.h>

#include <array>

#include "backend/LocalServer.h"
#include "core/plain/FormatUtil.h"
#include "player/UserManager.h"
#include "tools/drive/game/DrivenGame.h"
#include "tools/drive/script/Targets.h"

namespace vx::drive {
namespace {

/// As long as `expect` gives a text to settle.
constexpr float PatienceSeconds = 3;

struct Shown {
    CurrencyType Type;
    const char* Target;  ///< Where the top bar shows it; keys are only held.
};

constexpr std::array shown{
    Shown{CurrencyType::Soft, "UITopBar/txtSC"}, Shown{CurrencyType::Hard, "UITopBar/txtHC"},
    Shown{CurrencyType::CarKeyBronze, nullptr},  Shown{CurrencyType::CarKeySilver, nullptr},
    Shown{CurrencyType::CarKeyGold, nullptr},
};

std::string Held(const Shown& currency) {
    if (currency.Target) {
        const Ref<GuiRect> text = FindTarget(currency.Target);
        return text ? TextOf(text->Owner()) : "nothing";
    }
    const auto me = UserManager::Me();
    return me ? std::to_string(me->GetCurrency(currency.Type)->Amount) : "nothing";
}

std::string Owed(const std::map<CurrencyType, int64_t>& ledger, const Shown& currency) {
    const auto entry = ledger.find(currency.Type);
    const int64_t amount = entry == ledger.end() ? 0 : entry->second;
    return currency.Target ? FormatUtil::FormatNumber(amount, false) : std::to_string(amount);
}

/// Empty when all agree.
std::string Differences(Driver& driver) {
    const auto ledger = TheServer().Ledger(PlayerId(driver));
    std::string differences;
    for (const Shown& currency : shown)
        if (const std::string held = Held(currency), owed = Owed(ledger, currency); held != owed)
            differences += fmt::format("{}{} {} where the ledger has {}", differences.empty() ? "" : "; ",
                                       currency.Type, held, owed);
    return differences;
}

const RegisterLine line("ledger", [](Driver& driver, Words&) {
    if (driver.RunUntil([&] { return Differences(driver).empty(); }, PatienceSeconds)) return;
    throw std::runtime_error(Differences(driver));
});

}  // namespace
}  // namespace vx::drive
