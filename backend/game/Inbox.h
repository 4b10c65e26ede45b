/// A player's messages. The client never polls for them: they ride on the next answer.
#pragma once

#include "backend/game/Player.h"
#include "data/social/MessageData.h"

namespace vx::backend::Inbox {

/// The balance data's message of that type, if it has one.
void Post(Player& player, MessageType type);
void Post(Player& player, const MessageData& message);
/// Its texts are shown as they are. Offers and the battle pass cannot be attached.
void Post(Player& player, const ServerMessage& message);

/// Grants what is attached, the first time.
void Read(Player& player, uint32_t messageId);

/// Gives the date at which the next of the remaining messages ends.
DateTime DropExpired(Player& player);
/// The messages, their read marks, and the rewards of all unread ones, since each sending replaces the client's.
void Send(Player& player);

}  // namespace vx::backend::Inbox
