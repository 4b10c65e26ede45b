/*
 * Fills the inbox row and the details of a message. Both start with ShowHeader and then look up
 * the reward by the message's id in the user's data, since the message does not carry it. The row
 * uses the result for its attachment mark, the details to choose which of three blocks appears.
 */
#include "screens/social/inbox/MessageViews.h"

#include "base/Clock.h"
#include "core/plain/TimeUtils.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"

namespace vx {

VX_COMPONENT(UIMessageInfoComponent);
VX_COMPONENT(UIMessageDetailsComponent);

using Extensions::SetActiveFast;

namespace {

/// The details do not mention a longer life.
constexpr int MostDaysShown = 10;

std::optional<ServerReward> RewardOf(const MessageSaveData& message) {
    return UserManager::Me()->MessageRewards.GetReward(message.Id);
}

}  // namespace

void MessageView::ShowHeader(const MessageSaveData& message) {
    // The offset turns the creation time into local time for display. The lifetime below is a
    // difference of two times and needs none.
    const DateTime sent = message.CreatedTime + Clock::LocalOffset();
    txtTitle->SetText(message.GetTitle());
    txtDate->SetText(fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", sent.Month(), sent.Day(), sent.Year(),
                                 sent.Hour(), sent.Minute(), sent.Second()));
    txtExpires->SetText(TimeUtils::FormatTimeSpan(message.EndTime - message.CreatedTime));
}

// The type is written with vx:: because the member of the same name hides it inside the class.
void UIMessageInfoComponent::Set(Ref<vx::MessageSaveData> message, Action onClick) {
    MessageSaveData = std::move(message);
    ShowHeader(*MessageSaveData);
    SetActiveFast(goAttachment, RewardOf(*MessageSaveData).has_value());
    btn->Click = std::move(onClick);
}

void UIMessageDetailsComponent::Set(const MessageSaveData& message, const Action& onRead) {
    ShowHeader(message);
    // A life of 10 days is still shown, one of 11 is not.
    SetActiveFast(goExpires, (message.EndTime - message.CreatedTime).Days() <= MostDaysShown);
    txtContent->SetText(message.GetText());
    // All three buttons get the same action, so it does not matter here which of them is visible.
    btnClaim->Click = btnClose->Click = btnVisit->Click = onRead;

    const auto reward = RewardOf(message);
    // Exactly one of the three blocks is active. A reward takes precedence: a message with both a
    // reward and a link shows goHasReward only.
    SetActiveFast(goHasReward, reward.has_value());
    SetActiveFast(goNoReward, !reward && message.Link.empty());
    SetActiveFast(goNoRewardLink, !reward && !message.Link.empty());
    rewardList->Set(reward, false);
}

}  // namespace vx
