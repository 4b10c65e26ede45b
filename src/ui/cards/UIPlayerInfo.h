/// The badge that shows one player, wherever players are shown. A template may leave out any part.
#pragma once

#include "ui/Extensions.h"

namespace vx {

class UserData;

class UIPlayerInfo : public Component {
public:
    /// `plusTrophies` is shown on top of those that the player has.
    void Set(const Ref<UserData>& player, int plusTrophies = 0);
    void SetName(std::string name) { Extensions::SetPlayerText(txtName, std::move(name)); }
    void SetClanTitle(const std::string& title) { Extensions::SetText(txtClanTitle, title); }
    void SetTrophies(int64_t trophies);
    void SetAvatar(const Ref<UserData>& player);
    /// The picture takes the avatar's place when it arrives, unless the badge shows someone else by then.
    Task<> SetAvatar(std::string socialId);

private:
    OptionalRef<Image> imgAvatar;
    OptionalRef<Text> txtName, txtLevel, txtTrophies, txtClanTitle;
    std::vector<Ref<SceneObject>> goHasBattlePass;
    std::string shownSocialId;

    BOOST_DESCRIBE_CLASS(UIPlayerInfo, (Component), (), (),
                         (imgAvatar, txtName, txtLevel, txtTrophies, txtClanTitle, goHasBattlePass))
};

}  // namespace vx
