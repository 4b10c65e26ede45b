/*
 * Reads and writes inbox rows and adds up the reward of a message. `DescribeFields` ties the
 * fields to their columns, and `AfterInit` then checks the values: a bad link is only cleared, so
 * the message survives, while a chest line that is too large throws. `GetReward` relies on that
 * limit when it turns amounts into list entries.
 */
#include "player/rows/MessageSaveData.h"

#include "base/Log.h"
#include "base/Text.h"
#include "data/texts/LocalizationData.h"
#include "player/rows/RowFields.h"

namespace vx {
namespace {

using enum eServerField;

/// Each chest of a line becomes an entry of its own, so a wild amount would use up the memory.
constexpr int32_t MaxChestsInLine = 1000;

// Lowercased first, so a scheme in capitals passes too. Only the start is looked at, not the rest
// of the link.
bool IsWebAddress(std::string_view link) {
    const std::string lower = text::ToLower(link);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

void MessageSaveData::DescribeFields(RowFields& field) {
    field(Id, Message_Id);
    field(CreatorUserId, Message_CreatorUserId);
    field(TargetUserId, Message_TargetUserId);
    field(Title, Message_Title);
    field(Message, Message_Text);
    field(CreatedTime, Message_CreatedTime);
    field(EndTime, Message_EndTime);
    field(Platform, Message_Platform);
    field(Version, Message_Version);
    field(IsLocalized, Message_IsLocalized);
    field(Link, Message_Link);
}

void MessageSaveData::AfterInit() {
    if (Link.empty() || IsWebAddress(Link)) return;
    Log::Warning("The link of message {} is no web address and is dropped", Id);
    Link.clear();
}

std::string MessageSaveData::GetTitle() const {
    return IsLocalized ? LocalizationData::GetText(Title) : Title;
}

std::string MessageSaveData::GetText() const {
    return IsLocalized ? LocalizationData::GetText(Message) : Message;
}

void MessageRewardSaveData::DescribeFields(RowFields& field) {
    field(MessageId, MessageReward_MessageId);
    field(CurrencyType, MessageReward_CurrencyType);
    field(Amount, MessageReward_Amount);
    field(ChestType, MessageReward_ChestType);
    field(ChestArena, MessageReward_ChestArena);
    field(VehicleType, MessageReward_VehicleType);
}

void MessageRewardSaveData::AfterInit() {
    // Only chest lines are limited, as a currency amount stays a single number. 1000 chests pass,
    // 1001 throw.
    if (ChestType != ChestType::None && Amount > MaxChestsInLine)
        throw FormatError(fmt::format("Message {} holds {} chests", MessageId, Amount));
}

ServerReward MessageRewardSaveDataList::GetReward() const {
    ServerReward sum;
    // Created before the loop, so a message without usable lines still yields a `Reward`, though
    // an empty one.
    Reward& goods = sum.Reward.emplace();
    for (const auto& line : Items) {
        // Has to come before the cast below, where an amount of -1 would turn into the largest
        // `size_t`.
        if (line->Amount <= 0) continue;
        goods.AddCurrency(line->CurrencyType, line->Amount);
        goods.AddVehicle(line->VehicleType, line->Amount);
        // Chests are not merged by type: two lines with amounts 2 and 3 append five entries, in
        // the order of the lines.
        if (line->ChestType != ChestType::None)
            sum.ChestRewards.insert(sum.ChestRewards.end(), static_cast<size_t>(line->Amount),
                                    {.Type = line->ChestType, .Arena = line->ChestArena});
    }
    return sum;
}

void ReadMessageSaveData::DescribeFields(RowFields& field) {
    field(MessageId, ReadMessage_MessageId);
    field(UserId, ReadMessage_UserId);
    field(Time, ReadMessage_Time);
}

}  // namespace vx
