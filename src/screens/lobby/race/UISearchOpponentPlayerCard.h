/// One racer in the search for opponents: searching at first, then the badge and the entry fee.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/Text.h"

namespace vx {

class UIPlayerInfo;
class UserData;

class UISearchOpponentPlayerCard : public Component {
public:
    void Init(bool isMe);
    /// An opponent is found only after a few seconds, although the server has named them already.
    Task<> Set(int slot, bool isMe, Ref<UserData> user, int plusTrophies, int entryFee,
               Delegate<void(int slot)> onPlayerLoaded);
    /// Empties the fee, and gives the point from which its coins fly.
    Vec2 PayEntryFee();

private:
    Ref<SceneObject> goSearching, goFound, goMe;
    Ref<UIPlayerInfo> uiPlayerInfo;
    Ref<Text> txtEntryFee;
    Ref<GuiRect> trEntryFeeEffectStart;

    BOOST_DESCRIBE_CLASS(UISearchOpponentPlayerCard, (Component), (), (),
                         (goSearching, goFound, goMe, uiPlayerInfo, txtEntryFee, trEntryFeeEffectStart))
};

}  // namespace vx
