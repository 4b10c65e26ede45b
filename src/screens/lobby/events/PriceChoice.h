/// What the car series' two purchases share: a priced button and a free one, and a payment with no second try.
#pragma once

#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// Shows the one of the two buttons that suits the price.
inline void OfferAtPrice(const Price& price, const Ref<UIButton>& paid, const Ref<UIButton>& free, Action onClick) {
    paid->SetPrice(price, false, false);
    Extensions::SetActiveFast(paid, !price.IsFree());
    Extensions::SetActiveFast(free, price.IsFree());
    paid->Click = free->Click = std::move(onClick);
}

/// Pays and sends the command. Empty when the price was not paid, of which the player has then been told.
inline Task<Ref<ServerResponse>> PayThenSend(Price price, ServerCmd cmd, CmdParams arguments) {
    const auto me = UserManager::Me();
    const NotEnoughMoneyAction explain = [](const Price& lacking) {
        UIController::Instance()->ShowNotEnoughMoneyPopup(lacking);
    };
    const Payment payment = co_await me->HasPrice(std::move(price), explain);
    if (!payment.IsPaid || !me.IsAlive()) co_return nullptr;
    co_return co_await ServerManager::Instance()->RunCommand(cmd, std::move(arguments));
}

}  // namespace vx
