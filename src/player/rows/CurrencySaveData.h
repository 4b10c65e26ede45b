/// The player's amount of one currency.
#pragma once

#include "data/rewards/Reward.h"
#include "player/rows/TableSaveData.h"

namespace vx {

// Holds one balance per user and currency; the two `Create` functions convert to and from a plain
// reward.
class CurrencySaveData : public TableSaveData {
public:
    CurrencySaveData() = default;
    CurrencySaveData(int64_t userId, CurrencyType type, int32_t amount = 0)
        : UserId(userId), Type(type), Amount(amount) {}

    static Ref<CurrencySaveData> Create(const CurrencyReward& reward);
    // Keeps the type and amount but drops `UserId`, so the owner can't be recovered from the
    // reward.
    static CurrencyReward Create(const CurrencySaveData& row) { return {row.Type, row.Amount}; }

    int64_t UserId = 0;
    CurrencyType Type = CurrencyType::None;
    int32_t Amount = 0;

    // Inclusive: 50 covers a cost of 50, but not 51.
    bool HasAmount(int32_t amount) const { return Amount >= amount; }
    const CurrencyData* GetCurrencyData() const;
    // A separate row: changing its `Amount` leaves this one alone.
    Ref<CurrencySaveData> Clone() const { return MakeRef<CurrencySaveData>(*this); }
    bool HasBalanceData() const override { return IsUnsetOrKnown(Type, GetCurrencyData()); }

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
