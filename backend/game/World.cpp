/*
 * Changes balances in 64-bit sums cut back to the 32-bit range, and keeps the ledger in step with
 * the stored rows.
 */
#include "backend/game/World.h"

#include <algorithm>

namespace vx::backend {

int32_t AddClamped(int32_t amount, int64_t change) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount + change, 0, INT32_MAX));
}

CurrencySaveData World::AdjustBalance(int64_t userId, CurrencyType type, int64_t change) {
    CurrencySaveData purse = Rows.Get(CurrencySaveData(userId, type));
    const int32_t before = purse.Amount;
    purse.Amount = AddClamped(before, change);
    Rows.Put(purse);
    // The ledger takes the change that really happened: 30 less 50 is entered as -30, and an
    // unchanged balance gets no entry.
    if (purse.Amount != before)
        Db.Execute("INSERT INTO ledger (account, currency, change, cause, time) VALUES (?, ?, ?, ?, ?)",
                   {userId, ToInt(type), purse.Amount - before, Cause, Now.Ticks()});
    return purse;
}

}  // namespace vx::backend
