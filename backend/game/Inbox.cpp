/*
 * Stores messages and their attachments as separate rows, grants the attachments on the first
 * reading, and clears out what has ended. Both kinds of message go through one delivery step,
 * which numbers the message and writes a line for each item attached. A read mark for the player
 * and message stops a second grant and decides whether the attachments are still sent. Expiry
 * takes the message, its lines and its mark together.
 */
#include "backend/game/Inbox.h"

#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx::backend::Inbox {
namespace {

constexpr TimeSpan UsualLifetime = std::chrono::days(30);

// The message id is set before the lookup, since lines are kept under it. A line that is already
// there is added to, not replaced: one chest for a named arena and one for the highest unlocked
// arena, if that is the same, become a single line of 2.
void Attach(Player& player, uint32_t messageId, MessageRewardSaveData line) {
    line.MessageId = messageId;
    if (const auto same = player.World.Rows.Find(line)) line.Amount = AddClamped(line.Amount, same->Amount);
    player.World.Rows.Put(line);
}

void Deliver(Player& player, MessageSaveData message, TimeSpan lifetime, const Reward& goods,
             const std::vector<ChestReward>& chests) {
    const uint32_t id = message.Id = static_cast<uint32_t>(player.World.Db.IncrementCounter("messages"));
    message.TargetUserId = player.Id();
    message.CreatedTime = player.Now();
    message.EndTime = player.Now() + lifetime;
    player.World.Rows.Put(message);

    for (const auto& [currency, amount] : goods.Currencies) Attach(player, id, {currency, {}, {}, {}, amount});
    for (const auto& [vehicle, amount] : goods.Vehicles) Attach(player, id, {{}, {}, {}, vehicle, amount});
    // Blueprints travel as a currency chosen by kind and item, so the line needs no field of its
    // own for them.
    for (const auto& [kind, item, amount] : goods.VehicleItemBlueprints)
        Attach(player, id, {VehicleItemData::GetBlueprintCurrency(kind, item), {}, {}, {}, amount});
    for (const ChestReward& chest : chests) {
        // Settled on delivery: a higher arena unlocked before the reading does not change the
        // chest.
        const ArenaType arena = chest.ChooseHighestUnlockedArena ? player.HighestArena().Type : chest.Arena;
        Attach(player, id, {{}, chest.ChestType, arena, {}, chest.Amount});
    }
    player.RequestCatchUp();
}

// Serves both as the row to store and as the key by which an earlier one is found or removed; the
// time in it matters only when it is stored.
ReadMessageSaveData ReadMark(const Player& player, uint32_t messageId) {
    ReadMessageSaveData mark;
    mark.UserId = player.Id();
    mark.MessageId = messageId;
    mark.Time = player.Now();
    return mark;
}

std::vector<MessageRewardSaveData> LinesOf(Player& player, uint32_t messageId) {
    return player.World.Rows.List<MessageRewardSaveData>(messageId);
}

}  // namespace

void Post(Player& player, MessageType type) {
    if (const MessageData* message = MessageData::GetData(type)) Post(player, *message);
}

void Post(Player& player, const MessageData& message) {
    MessageSaveData row;
    row.Title = message.Title;
    row.Message = message.Text;
    row.Link = message.Link;
    row.IsLocalized = true;
    Deliver(player, row, UsualLifetime, message.Reward, message.ChestRewards);
}

void Post(Player& player, const ServerMessage& message) {
    if (!message.IAPs.empty() || message.BattlePass)
        throw std::invalid_argument("A message cannot carry an offer or the battle pass");
    MessageSaveData row;
    row.Title = message.Title;
    row.Message = message.Text;
    row.Link = message.Link;
    row.Platform = message.Platform;
    row.Version = message.Version;
    // Zero or fewer hours mean the usual 30 days.
    const TimeSpan lifetime = message.DurationHours > 0 ? TimeSpan::FromHours(message.DurationHours) : UsualLifetime;
    Deliver(player, row, lifetime, {.Currencies = message.RewardCurrencies, .Vehicles = message.Vehicles},
            message.Chests);
}

void Read(Player& player, uint32_t messageId) {
    const ReadMessageSaveData mark = ReadMark(player, messageId);
    // A repeated reading gets the first mark back, with its time, and stops before the reward.
    if (const auto earlier = player.World.Rows.Find(mark)) return player.Out.Send(*earlier);
    // Looks among the player's own messages, so the id of someone else's is refused before a mark
    // is stored.
    Require(!player.List<MessageSaveData>(KeyOf(messageId)).empty(), ServerError::WrongMessageSetup);
    player.Save(mark);

    MessageRewardSaveDataList lines;
    for (const auto& line : LinesOf(player, messageId)) lines.Items.push_back(MakeRef<MessageRewardSaveData>(line));
    if (lines.Items.empty()) return;
    ServerReward reward = lines.GetReward();
    // The contents are drawn only now, from the player's state at the reading, though the arena
    // was fixed on delivery.
    for (ServerChestReward& chest : reward.ChestRewards)
        if (const ArenaData* arena = ArenaData::GetData(chest.Arena))
            chest.ChestReward =
                arena->GetChestReward(chest.Type, player.World.Random, player.RewardContext()).value_or(Reward{});
    player.Award(ServerRewardReason::Message, reward);
}

DateTime DropExpired(Player& player) {
    // Stays at the maximum if no message remains. One that ends exactly now counts as expired.
    DateTime nextEnd = DateTime::MaxValue();
    for (const auto& message : player.List<MessageSaveData>()) {
        if (message.EndTime > player.Now()) {
            nextEnd = std::min(nextEnd, message.EndTime);
            continue;
        }
        for (const auto& line : LinesOf(player, message.Id)) {
            player.World.Rows.Remove(line);
            player.Out.SendDeleted(line);
        }
        player.World.Rows.Remove(ReadMark(player, message.Id));
        player.World.Rows.Remove(message);
        player.Out.SendDeleted(message);
    }
    return nextEnd;
}

void Send(Player& player) {
    for (const auto& message : player.List<MessageSaveData>()) {
        player.Out.Send(message);
        if (const auto mark = player.World.Rows.Find(ReadMark(player, message.Id)))
            player.Out.Send(*mark);
        else
            player.Out.SendAll(LinesOf(player, message.Id));
    }
}

}  // namespace vx::backend::Inbox
