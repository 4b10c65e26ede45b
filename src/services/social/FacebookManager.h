/// The player on the social network: log-in, name, friends and profile pictures. Its state outlives a restart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"

namespace vx {

class Image;
class Sprite;

struct FacebookManager {
    struct FriendData {
        std::string FBID;
    };

    /// These three are empty until a log-in succeeds. The token is for the game server alone.
    static inline std::string UserID;
    static inline std::string UserToken;
    static inline std::string UserName;

    /// Gives whether the network is ready.
    static Task<bool> Init_Async();
    /// Asks the player only when there is no log-in with today's permissions; gives the logged-in state.
    static Task<bool> Login_Async();
    static void Logout();
    static bool IsLoggedIn();
    static bool NeedNewLogin();

    static Task<std::string> GetUserName();
    /// None when there are none or they cannot be had. A list is asked for once a log-in.
    static Task<std::optional<std::vector<FriendData>>> GetFriends();

    /// A picture is empty when it cannot be had, and else kept for the run.
    static Task<Ref<Sprite>> GetProfilePicture();
    static Task<Ref<Sprite>> DownloadProfilePictureByFBID(std::string socialId);
    /// Need not be awaited. The image keeps what it shows when the id is empty or the download fails.
    static Task<> SetImageFBPicture(std::string socialId, Ref<Image> image);
};

}  // namespace vx
