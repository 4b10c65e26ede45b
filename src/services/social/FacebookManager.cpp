/*
 * Keeps the player's log-in and what was fetched for it in process-wide variables, and answers
 * from them before asking the network. Callbacks of the network service are turned into tasks, so
 * each request reads as a plain sequence. Graph requests go through AskGraph, where a failure
 * becomes an empty value; the getters do not count that as an answer, so the next call asks again.
 * Logout drops the player's own data but leaves the pictures of others. Since it can run while a
 * request is waiting, state may differ after each wait.
 */
#include "services/social/FacebookManager.h"

#include <map>

#include "base/Http.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/Settings.h"
#include "engine/gui/widgets/Image.h"
#include "player/DevicePreference.h"
#include "services/ServiceNeeds.h"
#include "services/social/SocialNetwork.h"

namespace vx {
namespace {

using Friends = std::vector<FacebookManager::FriendData>;

constexpr const char* PERMISSIONS[] = {"public_profile", "email", "user_friends", "gaming_user_picture"};
/// Raise it with every change to the permissions, so that players who are logged in are asked again.
constexpr int PERMISSION_VERSION = 1;
constexpr DevicePreference<int> SavedPermissionVersion{"sl_fblg"};
// 1,048,576 bytes, the most that a picture's response may have.
constexpr size_t MaxPictureSize = 1 << 20;

Ref<Sprite> profilePicture;
// No value means that no list has been fetched. An empty list is not stored, so it does not occur
// here.
std::optional<Friends> friends;
std::map<std::string, Ref<Sprite>> userTextures;
// The variable exists for the calls in its initialiser. They are joined by &&, so each one has to
// give true for the next to run. A new variable that must outlive a restart has to join the chain.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(profilePicture) && ProcessWide::Kept(friends) &&
                                     ProcessWide::Kept(userTextures) && ProcessWide::Kept(FacebookManager::UserID) &&
                                     ProcessWide::Kept(FacebookManager::UserToken) &&
                                     ProcessWide::Kept(FacebookManager::UserName);

SocialNetwork& Social() {
    return *ServiceNeeds::Social;
}

/// Gives the default value when the request fails, or its answer is not what `read` expects.
template <class T>
Task<T> AskGraph(std::string path, T (*read)(const JsonView&)) {
    const TaskSource<GraphResult> answer;
    Social().GraphGet(path, [answer](const GraphResult& result) { answer.SetResult(result); });
    const GraphResult result = co_await answer.GetTask();
    if (!result.Error.empty() || result.Cancelled) {
        // `path` was taken by value, so it is still there after the wait, whatever the caller did
        // with its own string.
        Log::Info("The social network did not answer {}", path);
        co_return {};
    }
    try {
        const JsonDocument document(result.Json);
        co_return read(document.Root());
    } catch (const JsonError&) {
        Log::Info("The social network's answer to {} cannot be read", path);
        co_return {};
    }
}

std::string ReadName(const JsonView& me) {
    return me["name"].AsString();
}

std::string ReadPictureAddress(const JsonView& picture) {
    return picture["data"]["url"].AsString();
}

Friends ReadFriends(const JsonView& list) {
    Friends found;
    for (const JsonView& entry : list["data"].Items()) {
        const JsonView id = entry["id"];
        // The id may come as text or as a number; the number 12345 is kept as the text "12345".
        found.push_back({id.IsString() ? id.AsString() : std::to_string(id.AsUnsigned())});
    }
    return found;
}

Task<Ref<Sprite>> DownloadPicture(std::string url) {
    const HttpResponse response = co_await Http::Send({.Url = std::move(url), .MaxResponseSize = MaxPictureSize});
    if (!response.IsOk()) {
        // A server that answered with an error gives its status; without any answer there is only
        // the transport's error.
        Log::Info("Profile picture: {}", response.HasResponse() ? response.StatusMessage : response.Error);
        co_return nullptr;
    }
    // Bytes that cannot be decoded as a PNG count as no picture, just like a failed download.
    try {
        co_return MakeRef<Sprite>(Bitmap::DecodePng(AsBytes(response.Body), "Profile picture"));
    } catch (const FileError& error) {
        Log::Info("{}", error.what());
        co_return nullptr;
    }
}

/// Another player's id is outside input: not even its dots may have a meaning in the address.
std::string AsPathSegment(const std::string& id) {
    // A plus sign means a space only in a query, not in a path, so it is written as %20. The id "a
    // b.c" ends up as "a%20b%2Ec".
    return text::Replace(text::Replace(text::UrlEncode(id), "+", "%20"), ".", "%2E");
}

Task<> AskPlayerToLogIn() {
    const TaskSource<> done;
    // The callback tells only that the dialog is over. Whether the player agreed is read from the
    // access token afterwards.
    Social().LogInWithReadPermissions({std::begin(PERMISSIONS), std::end(PERMISSIONS)}, [done] { done.SetResult(); });
    co_await done.GetTask();
    const auto token = Social().CurrentAccessToken();
    if (!token) co_return Log::Info("User cancelled login");
    for (const std::string& permission : token->Permissions) Log::Info("{}", permission);
}

}  // namespace

Task<bool> FacebookManager::Init_Async() {
    if (!Social().IsInitialized()) {
        const TaskSource<> done;
        Social().Init([done] { done.SetResult(); });
        co_await done.GetTask();
    }
    // The callback above marks the end of the attempt and not its success, so the state is asked
    // for again.
    if (!Social().IsInitialized()) co_return false;
    Social().ActivateApp();
    co_return true;
}

bool FacebookManager::IsLoggedIn() {
    // The null check lets this be asked before a service is set, whereas Social() needs one.
    return ServiceNeeds::Social && Social().CurrentAccessToken();
}

bool FacebookManager::NeedNewLogin() {
    return SavedPermissionVersion.Get() != PERMISSION_VERSION;
}

Task<bool> FacebookManager::Login_Async() {
    if (!IsLoggedIn() || NeedNewLogin()) co_await AskPlayerToLogIn();
    const auto token = Social().CurrentAccessToken();
    if (!token) co_return false;

    // Reached only with a token. A player who has none after the dialog leaves the saved version
    // as it was and is asked again next time.
    SavedPermissionVersion.Set(PERMISSION_VERSION);
    // The network says "me" when it does not tell who the player is.
    const bool isKnown = token->UserId != "me";
    // For an unknown player all three values stay empty, yet the result can still be true, because
    // IsLoggedIn looks at nothing but the access token.
    UserID = isKnown ? token->UserId : "";
    UserToken = isKnown ? token->TokenString : "";
    // GetUserName asks only when the name is empty, so without this an earlier player's name would
    // stay.
    UserName.clear();
    if (isKnown) co_await GetUserName();
    co_return IsLoggedIn();
}

void FacebookManager::Logout() {
    if (!IsLoggedIn()) return;
    Social().LogOut();
    // Has to come before UserID is cleared, as the id is the key of the player's own picture.
    userTextures.erase(UserID);
    UserID.clear();
    UserToken.clear();
    UserName.clear();
    profilePicture = nullptr;
    friends.reset();
}

Task<std::string> FacebookManager::GetUserName() {
    if (UserName.empty()) UserName = co_await AskGraph("/me?fields=name", ReadName);
    co_return UserName;
}

Task<std::optional<Friends>> FacebookManager::GetFriends() {
    if (friends) co_return friends;
    Friends found = co_await AskGraph("/me/friends?redirect=false", ReadFriends);
    // The player may have logged out during the wait, and the list must not be kept then.
    if (!found.empty() && IsLoggedIn()) friends = std::move(found);
    co_return friends;
}

Task<Ref<Sprite>> FacebookManager::GetProfilePicture() {
    if (profilePicture) co_return profilePicture;
    // With redirect=false the network answers with JSON that holds the picture's address, which
    // takes a second request to fetch. The download by id uses redirect=true and is led straight
    // to the image.
    const std::string url = co_await AskGraph("/me/picture?redirect=false", ReadPictureAddress);
    if (!url.empty()) profilePicture = co_await DownloadPicture(url);
    co_return profilePicture;
}

Task<Ref<Sprite>> FacebookManager::DownloadProfilePictureByFBID(std::string socialId) {
    if (const auto kept = userTextures.find(socialId); kept != userTextures.end()) co_return kept->second;
    const Ref<Sprite> picture =
        co_await DownloadPicture(fmt::format("{}/{}/picture?width=120&height=120&type=square&redirect=true",
                                             Settings::Get("SocialGraphAddress"), AsPathSegment(socialId)));
    if (!picture) co_return nullptr;
    // Two calls for the same id can both miss the map and download. The first to finish is kept,
    // and the other gets that same picture.
    co_return userTextures.try_emplace(socialId, picture).first->second;
}

Task<> FacebookManager::SetImageFBPicture(std::string socialId, Ref<Image> image) {
    if (socialId.empty()) co_return;
    const Ref<Sprite> picture = co_await DownloadProfilePictureByFBID(std::move(socialId));
    // The image may have been destroyed while the picture was loading.
    if (picture && image.IsAlive()) image->SetSprite(picture);
}

}  // namespace vx
