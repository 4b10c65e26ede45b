/*
 * Fills the inbox list and shows the selected message in full, with a handler that tells the
 * server the message was read. Refresh rebuilds the rows and selects the first, while a click on a
 * row only moves the selection. Reading passes Refresh along with the command, and
 * OnDatabaseChanged presents what a server response brought.
 */
#include "engine/platform/Device.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/inbox/MessageViews.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// The inbox: the unread messages, newest first, and one of them in full. Reading a message takes its reward.
class UIMessagesPopup : public UIPanelBase {
    void InitComponents() override { Refresh(); }
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;
    void Refresh() override;
    void SelectMessage(Ref<MessageSaveData> message);
    Task<> OnBtnReadMessage();

    Ref<UIMessageInfoComponent> messageTemplate;
    Ref<UIMessageDetailsComponent> messageDetails;
    Ref<SceneObject> goHasMessage, goNoMessage;
    Ref<MessageSaveData> actualMessage;
    std::vector<Ref<UIMessageInfoComponent>> messages;
    // Set while the read command is under way, so that a second click can't send the same message
    // twice.
    bool isReading = false;

    BOOST_DESCRIBE_CLASS(UIMessagesPopup, (UIPanelBase), (), (),
                         (messageTemplate, messageDetails, goHasMessage, goNoMessage))
};

VX_COMPONENT(UIMessagesPopup);

Task<> UIMessagesPopup::OnDatabaseChanged(Ref<ServerResponse> response) {
    return UIController::Instance()->ShowRewardReceivedPopup(response->DatabaseChanges, ServerRewardReason::Message);
}

void UIMessagesPopup::Refresh() {
    const auto me = UserManager::Me();
    if (!me) return;
    auto unread = me->GetMessages();
    // Sorts by Id from high to low, so Ids 3, 9, 5 become 9, 5, 3 and the front is the one
    // selected below.
    std::ranges::sort(unread, std::greater(), [](const auto& message) { return message->Id; });
    UIController::DestroyList(messages);
    for (const auto& message : unread) {
        const auto row = UIController::GetOrCreateListElement(messages, messages.size(), messageTemplate);
        row->SetActive(true);
        // The handler holds its own reference to the message, as the loop variable is gone by the
        // time of a click.
        row->Set(message, {this, [this, message] { SelectMessage(message); }});
    }
    SelectMessage(unread.empty() ? nullptr : unread.front());
}

void UIMessagesPopup::SelectMessage(Ref<MessageSaveData> message) {
    actualMessage = std::move(message);
    goHasMessage->SetActive(static_cast<bool>(actualMessage));
    goNoMessage->SetActive(!actualMessage);
    // Null is a valid selection and means an empty inbox, so the details are filled only when
    // there is a message to dereference.
    if (actualMessage) messageDetails->Set(*actualMessage, {this, &UIMessagesPopup::OnBtnReadMessage});
    for (const auto& row : messages) row->Select(row->MessageSaveData == actualMessage);
}

Task<> UIMessagesPopup::OnBtnReadMessage() {
    if (isReading || !actualMessage) co_return;
    isReading = true;
    if (!actualMessage->Link.empty()) Device::OpenAddress(actualMessage->Link);
    co_await ServerManager::Instance()->RunCommand(EndPointName::User, ServerCmd::user_readMessage,
                                                   {this, &UIMessagesPopup::Refresh}, {actualMessage->Id});
    isReading = false;
}

}  // namespace vx
