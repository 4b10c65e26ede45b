/// The tag that floats over an opponent's car, or waits at the bottom edge while that car is behind the camera.
#pragma once

#include "race/vehicles/HUDCarInfo.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class UIIngameHUD_Nametag : public Component {
public:
    void Set(const HUDCarInfo& racer, const HUDCarInfo& player);
    /// Hides the tag for this frame if it would lie on the other.
    void GiveWayTo(const UIIngameHUD_Nametag& other);

    void OnDisable() override { isPlaced = false; }

private:
    void MoveTo(Vec3 anchor, const HUDCarInfo& racer, const HUDCarInfo& player);
    void ShowPicture(const HUDCarInfo& racer);

    Ref<Text> txtPos, txtDist, txtName;
    Ref<GuiRect> cg, label;
    Ref<UIProgressBar> line;
    Ref<SceneObject> goCrashed, goFinished;
    OptionalRef<Image> imgPlayerIcon;

    bool isPlaced = false;
    int lastPos = -1;
    int botId = -1;
    std::string fbId;

    BOOST_DESCRIBE_CLASS(UIIngameHUD_Nametag, (Component), (), (),
                         (txtPos, txtDist, txtName, cg, label, line, goCrashed, goFinished, imgPlayerIcon))
};

}  // namespace vx
