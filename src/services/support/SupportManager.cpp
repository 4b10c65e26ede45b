/*
 * Gathers logged errors and exceptions in two rings, saves them when the application loses focus,
 * pauses or quits, and attaches them to the support chat. `SetupCallback` feeds the rings from the
 * log; `Start` loads the saved entries, starts the desk and hooks up the saving. Counting unread
 * messages needs both a user id other than 0 and the desk's `OnDeskInitialized`, in either order.
 * `ShowChat` waits for neither.
 */
#include "services/support/SupportManager.h"

#include <sys/utsname.h>

#include "base/Log.h"
#include "base/Preferences.h"
#include "base/ProcessWide.h"
#include "base/Settings.h"
#include "core/MainBehaviour.h"
#include "data/texts/LocalizationData.h"
#include "engine/render/Rendering.h"
#include "player/UserManager.h"
#include "services/Polling.h"
#include "services/ServiceNeeds.h"
#include "services/push/FirebaseHandler.h"
#include "services/support/LogRing.h"
#include "services/support/SupportDesk.h"

namespace vx {
namespace {

// Errors can still be logged while the process ends.
[[clang::no_destroy]] LogRing errors("error_");
[[clang::no_destroy]] LogRing exceptions("exception_");

// Reads the slot anew on each call, so a replaced desk is picked up; the slot must be filled
// before the first use.
SupportDesk& Desk() {
    return *ServiceNeeds::Support;
}

void LogCallback(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) errors.Add(message);
    if (level == LogLevel::Exception) exceptions.Add(message);
}

void Save() {
    errors.Save();
    exceptions.Save();
    for (size_t i = 0; i < LogRing::Capacity; ++i) Preferences::DeleteKey(fmt::format("seed_{}", i));
}

void SaveOnFocusLoss(bool hasFocus) {
    if (!hasFocus) Save();
}

void SaveOnPause(bool paused) {
    if (paused) Save();
}

// Puts a divider after every entry, the last one included; an empty ring gives an empty string.
std::string Listing(const LogRing& ring) {
    std::string lines;
    for (const std::string& entry : ring.Entries()) lines += entry + "\n-------------------------\n";
    return lines;
}

}  // namespace

SupportManager* SupportManager::Instance() {
    static Ref<SupportManager> instance;
    [[maybe_unused]] static const bool isKept = ProcessWide::OnReset([] {
        instance = nullptr;
        // `Start` adds this handler again for the next instance, so the old registration is taken
        // out along with the old instance.
        MainBehaviour::OnInstanceChanged().Remove(&SupportManager::Follow);
    });
    if (!instance) {
        // Assigned before `Start` runs, so that a call of `Instance` from within `Start` finds
        // this object and does not make a second one.
        instance = MakeRef<SupportManager>();
        instance->Start();
    }
    return instance.Get();
}

void SupportManager::SetupCallback() {
    [[maybe_unused]] static const bool isKept = ProcessWide::OnReset([] {
        Log::OnMessage().Remove(&LogCallback);
        errors = LogRing("error_");
        exceptions = LogRing("exception_");
    });
    Log::OnMessage().Add(&LogCallback);
}

void SupportManager::Start() {
    // If `uname` fails, both texts stay empty and the attachment shows blanks. A node "tab" on the
    // machine "aarch64" gives the model "tab_aarch64".
    if (utsname system{}; uname(&system) == 0) {
        platform = system.sysname;
        deviceModel = fmt::format("{}_{}", system.nodename, system.machine);
    }
    screenWidth = static_cast<int>(Screen::Size().x);
    screenHeight = static_cast<int>(Screen::Size().y);
    errors.Load();
    exceptions.Load();

    Desk().EnableLogging();
    Desk().Init({Settings::Get("SupportAppKey"), Settings::Get("SupportDomain"), Settings::Get("SupportAppId")},
                {this, &SupportManager::OnDeskInitialized});

    // The event tells of later instances only, so one that exists already has to be followed by
    // hand.
    if (const auto entry = MainBehaviour::Instance()) Follow(*entry);
    MainBehaviour::OnInstanceChanged().Add(&SupportManager::Follow);
}

void SupportManager::Follow(MainBehaviour& entry) {
    entry.OnApplicationFocusEvent.Add(&SaveOnFocusLoss);
    entry.OnApplicationPauseEvent.Add(&SaveOnPause);
    entry.OnApplicationQuitEvent.Add(&Save);
}

void SupportManager::OnDeskInitialized() {
    Log::Info("The support desk is ready");
    // Set before the event is raised, so listeners already see the desk as ready; `GetMessages`
    // waits for this flag too.
    IsInitialized = true;
    OnInitialized.Raise();

    // The token may have come before the desk was ready or may still be on its way, and each case
    // needs its own path.
    const auto push = FirebaseHandler::Instance();
    if (push->FCMToken.empty())
        push->OnFCMTokenArrived.Add({this, &SupportManager::OnPushToken});
    else
        Desk().SetPushToken(push->FCMToken);
    Desk().SetLanguage(LocalizationData::GetSupportLanguage());
}

void SupportManager::OnPushToken(const std::string& token) {
    // Unsubscribes first, so this handler passes on a single token.
    FirebaseHandler::Instance()->OnFCMTokenArrived.RemoveAllOf(this);
    Desk().SetPushToken(token);
}

void SupportManager::SetUserID(int64_t id) {
    userID = id;
    if (id != 0) GetMessages();
}

// Runs once per instance: the exchange lets the first call through and turns later ones away.
// After `SetUserID(5)` and then `SetUserID(7)` during the wait, one polling starts and the desk is
// told 7, because `IdentifyUser` reads the id after the wait.
Task<> SupportManager::GetMessages() {
    if (std::exchange(isMessagesPolling, true)) co_return;
    co_await PollUntil(200ms, [this] { return IsInitialized; });
    IdentifyUser();
    Desk().StartUnreadCountPolling({this, &SupportManager::SetMessageCount});
}

void SupportManager::SetMessageCount(int32_t count) {
    MessageCount = count;
    OnMessageArrived.Raise(count);
}

void SupportManager::IdentifyUser() const {
    const Ref<LocalUserData> me = UserManager::Me();
    // The name falls back to "Unnamed" while there is no local user or its id is 0; the id sent is
    // the one from `SetUserID`.
    Desk().UpdateUser(std::to_string(userID), me && me->Id() != 0 ? me->UserSaveData->Name : "Unnamed");
}

// The order matters: the file is written and its path set before the conversation opens. If the
// write throws, no chat opens and the unread count stays as it was.
void SupportManager::ShowChat() {
    IdentifyUser();
    const Path file = Files::DataFolder() / "attachment.log";
    Files::Write(file, Attachment());
    Log::Info("set log path: {}", file.string());
    Desk().SetUploadLogPath(file);
    Desk().ShowConversation();
    // Goes through the setter so that listeners hear of the 0 as well.
    SetMessageCount(0);
}

std::string SupportManager::Attachment() const {
    return fmt::format(
        "UserID: {}\nPlatform: {}\nVersion: {}\nScreenSize: {}x{}\nDevice: {}\nAPI: {}\n"
        "Recent Errors:\n{}Recent Exceptions\n{}",
        userID, platform, Settings::Get("ApplicationVersion"), screenWidth, screenHeight, deviceModel,
        Preferences::GetString("GraphicsAPI_V1"), Listing(errors), Listing(exceptions));
}

}  // namespace vx
