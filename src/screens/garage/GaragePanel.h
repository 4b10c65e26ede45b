/// The base of the garage's panels that follow the player's data.
#pragma once

#include "player/UserManager.h"
#include "ui/UIPanelBase.h"

namespace vx {

class GaragePanel : public UIPanelBase {
protected:
    Task<> OnDatabaseChanged(Ref<ServerResponse>) override {
        if (UserManager::Me()) Refresh();
        return {};
    }

    BOOST_DESCRIBE_CLASS(GaragePanel, (UIPanelBase), (), (), ())
};

}  // namespace vx
