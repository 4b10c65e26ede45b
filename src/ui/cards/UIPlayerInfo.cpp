/*
 * Fills a player's badge from the user data. `Set` writes name, level, trophies and battle pass
 * marks, and shows the stored avatar at once. The social picture is then fetched in a coroutine
 * that may finish long afterwards, so `shownSocialId` records whose picture the badge is waiting
 * for.
 */
#include "ui/cards/UIPlayerInfo.h"

#include "core/plain/FormatUtil.h"
#include "data/GeneralData.h"
#include "data/economy/BattlePassData.h"
#include "data/social/AvatarData.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "player/UserData.h"
#include "server/ServerManager.h"
#include "services/social/FacebookManager.h"

namespace vx {

VX_COMPONENT(UIPlayerInfo);

namespace {

constexpr int DefaultAvatar = 1;

// A bot with known data uses its own picture. Otherwise the user's avatar is taken, and an avatar
// ID without data falls back to `DefaultAvatar`.
const AssetData& PictureOf(const UserSaveData& user) {
    if (const BotData* bot = user.BotId > 0 ? GeneralData::GetData()->GetBotData(user.BotId) : nullptr)
        return bot->Picture;
    const AvatarData* avatar = AvatarData::GetData(user.AvatarId);
    return (avatar ? avatar : AvatarData::GetData(DefaultAvatar))->UIIcon;
}

}  // namespace

void UIPlayerInfo::Set(const Ref<UserData>& player, int plusTrophies) {
    SetName(player->UserSaveData->Name);
    Extensions::SetText(txtLevel, player->GetXPLevel());
    // The sum is made in 64 bits and stops at 0: 20 trophies with -30 on top show as 0.
    SetTrophies(std::max<int64_t>(0, int64_t{player->GetCurrency(CurrencyType::Trophies)->Amount} + plusTrophies));
    SetAvatar(player);
    const bool isPaid = player->GetBattlePassSaveData(BattlePassData::GetActualSeed(ServerManager::Now()))->IsPaid;
    for (const auto& mark : goHasBattlePass) Extensions::SetActiveFast(mark, isPaid);
}

void UIPlayerInfo::SetTrophies(int64_t trophies) {
    Extensions::SetText(txtTrophies, FormatUtil::FormatNumber(trophies, false));
}

void UIPlayerInfo::SetAvatar(const Ref<UserData>& player) {
    // The avatar goes up first and stays if there is no social ID or the download brings no
    // picture.
    Extensions::SetSprite(imgAvatar, PictureOf(*player->UserSaveData));
    SetAvatar(player->UserSaveData->FacebookID);
}

Task<> UIPlayerInfo::SetAvatar(std::string socialId) {
    // Stored before the early exit, so that a player without a social ID also makes a download
    // still under way for the previous one go unused.
    shownSocialId = socialId;
    if (!imgAvatar || socialId.empty()) co_return;
    const Ref<Sprite> picture = co_await FacebookManager::DownloadProfilePictureByFBID(socialId);
    if (picture && IsAlive() && shownSocialId == socialId) imgAvatar->SetSprite(picture);
}

}  // namespace vx
