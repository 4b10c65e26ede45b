/// The two views of a message in the inbox: its row in the list, and its details.
#pragma once

#include "player/rows/MessageSaveData.h"
#include "ui/cards/UIReward.h"

namespace vx {

/// What both show: the title, the date and how long the message lives in all.
class MessageView : public Component {
protected:
    void ShowHeader(const MessageSaveData& message);

    Ref<SceneObject> goExpires;

private:
    Ref<Text> txtTitle, txtDate, txtExpires;

    BOOST_DESCRIBE_CLASS(MessageView, (Component), (), (goExpires), (txtTitle, txtDate, txtExpires))
};

class UIMessageInfoComponent : public MessageView {
public:
    Ref<vx::MessageSaveData> MessageSaveData;

    void Set(Ref<vx::MessageSaveData> message, Action onClick);
    void Select(bool selected) { selected ? btn->Select(true) : btn->UnSelect(); }

private:
    Ref<SceneObject> goAttachment;
    Ref<UIButton> btn;

    BOOST_DESCRIBE_CLASS(UIMessageInfoComponent, (MessageView), (), (), (goAttachment, btn))
};

class UIMessageDetailsComponent : public MessageView {
public:
    /// Whichever of its three buttons shows reads the message.
    void Set(const MessageSaveData& message, const Action& onRead);

private:
    Ref<Text> txtContent;
    Ref<SceneObject> goHasReward, goNoReward, goNoRewardLink;
    Ref<UIButton> btnClaim, btnClose, btnVisit;
    Ref<UIRewardList> rewardList;

    BOOST_DESCRIBE_CLASS(UIMessageDetailsComponent, (MessageView), (), (),
                         (txtContent, goHasReward, goNoReward, goNoRewardLink, btnClaim, btnClose, btnVisit,
                          rewardList))
};

}  // namespace vx
