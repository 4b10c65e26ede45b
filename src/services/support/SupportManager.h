/// The support chat, and the file of device facts and recent errors that goes with every conversation.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Task.h"

namespace vx {

class MainBehaviour;

class SupportManager : public Object {
public:
    /// Making it starts the desk, and replaces the errors noted so far by those that the last run saved.
    static SupportManager* Instance();
    /// Begins to note the log's errors and exceptions; further calls change nothing.
    static void SetupCallback();

    int64_t UserID() const { return userID; }
    /// The first id other than 0 starts the counting of unread messages.
    void SetUserID(int64_t id);
    /// Opens the chat. Throws FileError when the attachment cannot be written.
    void SupportMail() { ShowChat(); }

    bool IsInitialized = false;
    /// The unread ones.
    int32_t MessageCount = 0;
    Event<> OnInitialized;
    Event<int32_t> OnMessageArrived;

private:
    void Start();
    static void Follow(MainBehaviour& entry);
    void OnDeskInitialized();
    void OnPushToken(const std::string& token);
    void SetMessageCount(int32_t count);
    void IdentifyUser() const;
    Task<> GetMessages();
    void ShowChat();
    std::string Attachment() const;

    int64_t userID = 0;
    std::string platform;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string deviceModel;
    bool isMessagesPolling = false;
};

}  // namespace vx
