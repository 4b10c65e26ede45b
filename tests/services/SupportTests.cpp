/*
 * Drives the support manager from logged errors to the message that a player sends. Errors are
 * gathered during a run, saved in numbered preferences on leaving or quitting, and attached to a
 * message by the next run. The fixture sets up the callback first, and the manager itself comes
 * into being at the first Instance() call. A user id other than 0 is needed before unread messages
 * are counted.
 */
#include "base/Preferences.h"
#include "engine/platform/Input.h"
#include "services/support/SupportManager.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

using testing::EndsWith;
using testing::StartsWith;

struct Support : ServicesTest {
    Support() { SupportManager::SetupCallback(); }
};

TEST_F(Support, AMessageIsSavedWithTheLastRunsErrorsAndThisOnes) {
    Preferences::SetString("error_0", "from the last run");
    // Neither this error, logged before the manager exists, nor the warning below turns up in the
    // sections expected at the end of the attachment.
    Log::Error("before the manager");
    SupportManager::Instance()->SetUserID(7);
    Log::Warning("a warning");
    Log::Exception(std::runtime_error("thrown"));

    SupportManager::Instance()->SupportMail();
    // Accepts with no text entered yet. The dialog must stay open for the steps that follow, and
    // the real message must still be the first in the outbox.
    Press("SimulatedSupport", "btnAccept");
    Input::PushText("My chest is gone");
    Tap(Dialog("SimulatedSupport")->FindDescendant("message")->GetComponent<GuiRect>());
    Press("SimulatedSupport", "btnAccept");
    RunFor(0.1f);

    const std::string message = StandInFiles::ReadText("support/outbox/1/message.txt");
    EXPECT_THAT(message, StartsWith("From: Unnamed (7)\n"));
    EXPECT_THAT(message, EndsWith("\nMy chest is gone\n"));
    const std::string attachment = StandInFiles::ReadText("support/outbox/1/attachment.log");
    EXPECT_THAT(attachment, StartsWith("UserID: 7\nPlatform: Linux\nVersion: 1.0.0\nScreenSize: "));
    EXPECT_THAT(attachment,
                EndsWith("\nAPI: \nRecent Errors:\nfrom the last run\n-------------------------\n"
                         "Recent Exceptions\n12/16/2026 12:00:00:1.0.0:thrown\n-------------------------\n"));
}

TEST_F(Support, TheLastTenErrorsAreSavedOnLeavingAndAtQuitAlsoAfterARestart) {
    // There is no error_0 to error_4 before it, so this is a leftover that the next save has to
    // remove.
    Preferences::SetString("error_5", "beyond a gap");
    SupportManager::Instance();
    Log::Error("error 1");
    Loop::OnFocus().Raise(false);
    EXPECT_THAT(Preferences::GetString("error_0"), EndsWith(":error 1"));
    EXPECT_FALSE(Preferences::HasKey("error_5"));

    ReplaceEntryComponent();
    // With "error 1" from before the restart this makes eleven. Ten are kept, so the oldest drops
    // out and error_0 now holds "error 2".
    for (int i = 2; i <= 11; ++i) Log::Error("error {}", i);
    Loop::Shutdown();
    EXPECT_THAT(Preferences::GetString("error_0"), EndsWith(":error 2"));
    EXPECT_THAT(Preferences::GetString("error_9"), EndsWith(":error 11"));
}

TEST_F(Support, UnreadMessagesAreCountedOnceThePlayerIsKnown) {
    StandInFiles::WriteText("support/inbox/answer.txt", "Hello");
    SupportManager* manager = SupportManager::Instance();
    std::vector<int> counts;
    // The manager outlives the test, so the listener must lapse with it.
    const Ref<Object> listening = MakeRef<Object>();
    manager->OnMessageArrived.Add({listening, [&](int count) { counts.push_back(count); }});
    // An id of 0 stands for a player not yet known, so even a full second brings no count.
    manager->SetUserID(0);
    RunFor(1);
    EXPECT_THAT(counts, IsEmpty());
    manager->SetUserID(7);
    // A second id must not raise the count again. The 0 expected last comes from opening the
    // support dialog, which leaves nothing unread.
    manager->SetUserID(8);
    manager->SupportMail();
    EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(Support, TheChatOpensEvenWhenTheDeskNeverStarts) {
    StandIns::SetMode("support", "never-initializes");
    SupportManager::Instance()->SetUserID(7);
    // Gives the desk time to start, so the check below shows that it really hasn't and that the
    // chat opens without it.
    RunFor(1);
    EXPECT_FALSE(SupportManager::Instance()->IsInitialized);
    SupportManager::Instance()->SupportMail();
    EXPECT_TRUE(Dialog("SimulatedSupport"));
}

}  // namespace
}  // namespace vx
