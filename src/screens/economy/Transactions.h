/// The steps that all the buying and claiming buttons have in common.
#pragma once

#include "base/Task.h"
#include "data/rewards/ServerRewardReason.h"
#include "player/AdPlacement.h"
#include "player/LocalUserData.h"
#include "server/ServerManager.h"
#include "ui/widgets/UIButton.h"

namespace vx {

/// Keeps a button disabled for a scope, so that a second click cannot repeat what the first has begun.
class [[nodiscard]] ButtonHold {
public:
    explicit ButtonHold(Ref<UIButton> held) : button(std::move(held)) { button->Disable(); }
    ButtonHold(const ButtonHold&) = delete;
    ButtonHold& operator=(const ButtonHold&) = delete;
    ~ButtonHold() {
        if (button.IsAlive()) button->Enable();
    }

private:
    Ref<UIButton> button;
};

/// False for an error, and for the empty response of what was never paid.
bool Succeeded(const Ref<ServerResponse>& response);

/// True when the video was watched to its end, by the player who is still logged in.
Task<bool> WatchVideo(AdPlacement placement);

/// Shows a free-coins video and claims its coins. False when nothing was sent.
Task<bool> WatchFreeCoinVideo();

/// Presents what the response granted for that reason, unless another screen has done so.
Task<> PresentRewards(Ref<ServerResponse> response, ServerRewardReason reason);

/// Opens the popup for what is lacking, which runs `retry` if the player makes up for it there.
NotEnoughMoneyAction OfferMoreMoney(Action retry);

/// These screens never colour a price that the player cannot pay: a click leads to the ways of getting more.
inline void ShowPrice(const Ref<UIButton>& button, const Price& price) {
    button->SetPrice(price, false, false);
}

}  // namespace vx
