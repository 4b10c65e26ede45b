/// A support desk at which people answer the player's messages.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Files.h"

namespace vx {

class SupportDesk {
public:
    struct Account {
        std::string AppKey;
        std::string Domain;
        std::string AppId;
    };

    virtual ~SupportDesk() = default;

    virtual void EnableLogging() = 0;
    /// `onInitialized` may never be called; a conversation can be opened all the same.
    virtual void Init(const Account& account, Action onInitialized) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void SetLanguage(const std::string& code) = 0;
    virtual void UpdateUser(const std::string& id, const std::string& name) = 0;
    virtual void StartUnreadCountPolling(Delegate<void(int32_t)> onCount) = 0;
    /// The file that goes with the player's messages.
    virtual void SetUploadLogPath(const Path& file) = 0;
    virtual void ShowConversation() = 0;
};

}  // namespace vx
