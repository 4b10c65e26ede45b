#include "standins/support/SimulatedSupportDesk.h"

#include "base/Log.h"
#include "base/Scheduler.h"
#include "standins/shared/StandInDialog.h"
#include "standins/shared/StandInFiles.h"

namespace vx {
namespace {

constexpr auto InboxInterval = 30s;

int32_t CountFiles(const Path& folder) {
    std::error_code failure;
    int32_t count = 0;
    for (std::filesystem::directory_iterator next(folder, failure), end; next != end; next.increment(failure)) ++count;
    return count;
}

/// Within the stand-ins' folder.
Path NextOutboxFolder() {
    std::error_code failure;
    for (int number = 1;; ++number)
        if (Path name = Path("support/outbox") / std::to_string(number);
            !exists(StandInFiles::Folder() / name, failure))
            return name;
}

}  // namespace

Task<> SimulatedSupportDesk::FinishInit(Action onInitialized) {
    co_await NextFrame();
    if (mode != SupportMode::NeverInitializes) onInitialized();
}

void SimulatedSupportDesk::UpdateUser(const std::string& id, const std::string& name) {
    sender = fmt::format("{} ({})", name, id);
}

Task<> SimulatedSupportDesk::WatchInbox(Delegate<void(int32_t)> onCount) {
    while (onCount) {
        onCount(CountFiles(StandInFiles::Folder() / "support/inbox"));
        co_await Delay(InboxInterval);
    }
}

void SimulatedSupportDesk::ShowConversation() {
    if (conversation.IsCompleted()) conversation = Converse();
}

Task<> SimulatedSupportDesk::Converse() {
    const auto dialog = StandInDialog::Open("SimulatedSupport");
    if (co_await dialog->Answer()) Post(dialog->Message());
}

void SimulatedSupportDesk::Post(const std::string& message) const {
    const Path folder = NextOutboxFolder();
    StandInFiles::WriteText(folder / "message.txt",
                            fmt::format("From: {}\nLanguage: {}\n\n{}\n", sender, language, message));
    std::error_code failure;
    copy_file(attachment, StandInFiles::Folder() / folder / attachment.filename(), failure);
    if (failure) Log::Warning("{}: {}", attachment.string(), failure.message());
}

}  // namespace vx
