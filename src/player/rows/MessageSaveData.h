/// The inbox: a message, the lines of its reward, and the mark that it was read.
#pragma once

#include <vector>

#include "data/rewards/ServerReward.h"
#include "player/rows/TableSaveData.h"

namespace vx {

class MessageSaveData : public TableSaveData {
public:
    uint32_t Id = 0;
    int64_t CreatorUserId = 0;
    int64_t TargetUserId = 0;
    std::string Title;
    std::string Message;
    DateTime CreatedTime;
    DateTime EndTime;
    int32_t Platform = 0;
    std::string Version;
    bool IsLocalized = false;  ///< `Title` and `Message` are text ids.
    std::string Link;          ///< Opened on reading. Anything but an http or https address is dropped.

    std::string GetTitle() const;
    std::string GetText() const;

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;
};

/// One line may name a currency, a car and a chest at once; each is granted `Amount` times.
class MessageRewardSaveData : public TableSaveData {
public:
    MessageRewardSaveData() = default;
    MessageRewardSaveData(vx::CurrencyType currency, vx::ChestType chest, ArenaType chestArena, vx::VehicleType vehicle,
                          int32_t amount)
        : CurrencyType(currency), ChestType(chest), ChestArena(chestArena), VehicleType(vehicle), Amount(amount) {}

    uint32_t MessageId = 0;
    vx::CurrencyType CurrencyType = vx::CurrencyType::None;
    vx::ChestType ChestType = vx::ChestType::None;
    ArenaType ChestArena = ArenaType::None;
    vx::VehicleType VehicleType = vx::VehicleType::None;
    int32_t Amount = 0;

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;
};

/// The reward lines of one message.
struct MessageRewardSaveDataList {
    std::vector<Ref<MessageRewardSaveData>> Items;

    /// The sum of the lines. Its chests are empty: the server rolls them when the message is read.
    ServerReward GetReward() const;
};

class ReadMessageSaveData : public TableSaveData {
public:
    uint32_t MessageId = 0;
    int64_t UserId = 0;
    DateTime Time;

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
