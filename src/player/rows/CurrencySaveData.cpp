/*
 * Maps a player's amount of one currency to server fields, and can also wrap a currency reward in
 * the same form.
 */
#include "player/rows/CurrencySaveData.h"

#include "data/economy/CurrencyData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

Ref<CurrencySaveData> CurrencySaveData::Create(const CurrencyReward& reward) {
    // User id 0 because a reward names no owner; the row only carries its type and amount.
    return MakeRef<CurrencySaveData>(0, reward.Type, reward.Amount);
}

void CurrencySaveData::DescribeFields(RowFields& field) {
    field(UserId, Currency_UserId);
    field(Type, Currency_Id);
    field(Amount, Currency_Amount);
}

const CurrencyData* CurrencySaveData::GetCurrencyData() const {
    return CurrencyData::GetData(Type);
}

}  // namespace vx
