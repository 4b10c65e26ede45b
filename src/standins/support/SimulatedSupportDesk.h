/// A support desk that nobody staffs. Each message becomes a folder in "support/outbox", and every file in
/// "support/inbox" counts as an unread answer.
#pragma once

#include "base/Enum.h"
#include "base/Task.h"
#include "services/support/SupportDesk.h"

namespace vx {

VX_ENUM(SupportMode, Working, NeverInitializes);

class SimulatedSupportDesk : public Object, public SupportDesk {
public:
    void SetMode(SupportMode value) { mode = value; }

    void EnableLogging() override {}
    void Init(const Account&, Action onInitialized) override { FinishInit(std::move(onInitialized)); }
    void SetPushToken(const std::string&) override {}
    void SetLanguage(const std::string& code) override { language = code; }
    void UpdateUser(const std::string& id, const std::string& name) override;
    void StartUnreadCountPolling(Delegate<void(int32_t)> onCount) override { WatchInbox(std::move(onCount)); }
    void SetUploadLogPath(const Path& file) override { attachment = file; }
    void ShowConversation() override;

private:
    Task<> FinishInit(Action onInitialized);
    static Task<> WatchInbox(Delegate<void(int32_t)> onCount);
    Task<> Converse();
    void Post(const std::string& message) const;

    SupportMode mode = SupportMode::Working;
    std::string language;
    std::string sender;
    Path attachment;
    Task<> conversation;
};

}  // namespace vx
