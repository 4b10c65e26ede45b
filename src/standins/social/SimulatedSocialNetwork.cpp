#include "standins/social/SimulatedSocialNetwork.h"

#include "base/Crypto.h"
#include "base/Settings.h"
#include "server/protocol/SimulatedServices.h"
#include "standins/shared/StandInDialog.h"
#include "standins/shared/StandInFiles.h"

namespace vx {
namespace {

constexpr const char* SessionFile = "social-session.json";
constexpr const char* MemberName = "Robin Marsh";

std::string NewUserId() {
    std::string id = "1";
    for (const uint8_t byte : Crypto::RandomBytes(15)) id += static_cast<char>('0' + byte % 10);
    return id;
}

std::string FriendList(const std::vector<std::string>& ids) {
    std::vector<std::string> entries;
    for (const std::string& id : ids) entries.push_back(fmt::format(R"({{"id":{}}})", ToJson(id)));
    return fmt::format(R"({{"data":[{}]}})", fmt::join(entries, ","));
}

Task<> CallAfter(Task<> task, Action then) {
    co_await task;
    then();
}

}  // namespace

void SimulatedSocialNetwork::Init(Action onDone) {
    isInitialized = mode != SocialMode::InitFailure;
    if (isInitialized) session = StandInFiles::Load<AccessToken>(SessionFile);
    onDone();
}

void SimulatedSocialNetwork::ActivateApp() {
    StandInFiles::Report("social", "activate");
}

void SimulatedSocialNetwork::LogAppEvent(const std::string& name) {
    if (isInitialized) StandInFiles::Report("social", "event", {{"name", name}});
}

void SimulatedSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions, Action onDone) {
    // Requests that overlap share one dialog.
    if (isInitialized && openDialog.IsCompleted()) openDialog = AskPlayer(std::move(permissions));
    CallAfter(openDialog, std::move(onDone));
}

Task<> SimulatedSocialNetwork::AskPlayer(std::vector<std::string> permissions) {
    const auto dialog = StandInDialog::Open("SimulatedLogin");
    dialog->SetDetails({MemberName});
    if (!co_await dialog->Answer()) co_return;
    if (session.UserId.empty()) session.UserId = NewUserId();
    session.TokenString = StandInFiles::NewSecret();
    session.Permissions = std::move(permissions);
    StandInFiles::Save(SessionFile, session);
}

void SimulatedSocialNetwork::LogOut() {
    session = {.UserId = session.UserId};
    StandInFiles::Save(SessionFile, session);
}

std::optional<AccessToken> SimulatedSocialNetwork::CurrentAccessToken() const {
    if (!isInitialized || session.TokenString.empty()) return std::nullopt;
    AccessToken token = session;
    if (mode == SocialMode::IdMe) token.UserId = "me";
    return token;
}

void SimulatedSocialNetwork::GraphGet(const std::string& path, Delegate<void(const GraphResult&)> onAnswer) {
    onAnswer(Answer(path));
}

GraphResult SimulatedSocialNetwork::Answer(const std::string& path) const {
    if (!CurrentAccessToken()) return {.Error = "Not logged in"};
    if (mode == SocialMode::GraphError) return {.Error = "Simulated failure"};
    if (path.starts_with("/me?")) return {.Json = fmt::format(R"({{"name":{}}})", ToJson(MemberName))};
    if (path.starts_with("/me/friends"))
        return {.Json = mode == SocialMode::NoFriends ? FriendList({}) : FriendList(SimulatedFriendIds())};
    if (path.starts_with("/me/picture")) {
        const std::string url = fmt::format("{}/{}/picture", Settings::Get("SocialGraphAddress"), session.UserId);
        return {.Json = fmt::format(R"({{"data":{{"url":{}}}}})", ToJson(url))};
    }
    return {.Error = "Unknown path"};
}

}  // namespace vx
