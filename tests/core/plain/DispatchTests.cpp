/*
 * Pins down which listeners a raise calls, and in what order, when the list changes in the
 * meantime. Listeners append their letters to one shared string; a test can give them an action
 * that edits the event, or a gate that holds up an awaited raise. The event types differ in their
 * rules, so an expectation for one does not carry over to another.
 */
#include "core/plain/Dispatch.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

/// Notes its letter when called, then does what it was told to and waits for `Gate`.
struct Listener : Object {
    Listener(char letter, std::string& calls) : Letter(letter), Calls(calls) {}

    Task<> On() {
        Calls += Letter;
        Then();
        return Gate;
    }

    char Letter;
    std::string& Calls;
    Action Then;
    Task<> Gate;
};

class Events : public testing::Test {
protected:
    void Add(auto& event, std::string_view letters) {
        for (const char letter : letters) event.AddListener({Of(letter), &Listener::On});
    }
    void Remove(auto& event, char letter) { event.RemoveListener({Of(letter), &Listener::On}); }
    // Returns the slot itself, so a test can free a listener by assigning null. The key stays, so
    // the letter is not created anew.
    Ref<Listener>& Of(char letter) {
        return listeners.try_emplace(letter, MakeRef<Listener>(letter, calls)).first->second;
    }
    std::string TakeCalls() { return std::exchange(calls, ""); }

    std::string calls;
    std::map<char, Ref<Listener>> listeners;
};

TEST_F(Events, RemovalMovesTheLastListenerIntoTheGap) {
    Dispatch<int> event;
    Add(event, "ABAD");
    // From A B A D the first A goes and D, the last, fills its place: D B A.
    Remove(event, 'A');
    event.Raise(1);
    EXPECT_EQ(TakeCalls(), "DBA");
}

TEST_F(Events, ARaiseSeesChangesToTheLiveList) {
    Dispatch<> event;
    Add(event, "ABC");
    Of('A')->Then = [&] { Remove(event, 'A'); };
    // When A leaves, C moves to index 0, so B comes next and C is missed. The nine additions make
    // the list grow during the raise and are still called.
    Of('B')->Then = [&] { Add(event, "DEFGHIJKL"); };
    event.Raise();
    EXPECT_EQ(TakeCalls(), "ABDEFGHIJKL") << "C took the place that the raise had passed";
}

TEST_F(Events, TheOneArgumentAwaitedFormKeepsOrderAndRaisesOverACopy) {
    DispatchAsync<int> event;
    // Adding A again moves it to the end instead of listing it twice: B C D A.
    Add(event, "ABCDA");
    Of('B')->Then = [&] {
        Remove(event, 'B');
        Remove(event, 'C');
        Add(event, "E");
        Of('D') = nullptr;
    };
    EXPECT_TRUE(event.RaiseAsync(1).IsCompleted());
    EXPECT_EQ(TakeCalls(), "BCA") << "the removed C is still called, the freed D is not";
    event.RaiseAsync(2);
    // E joined after the first raise had made its copy, so this is its first call.
    EXPECT_EQ(TakeCalls(), "AE");
}

TEST_F(Events, AnAwaitedRaiseWaitsForEachListenerAndOutlivesItsEventAndArguments) {
    const TaskSource<> gate;
    Of('A')->Gate = gate.GetTask();
    auto event = std::make_unique<DispatchAsync<int, const std::string&>>();
    Add(*event, "A");
    // The temporary string dies at the end of this statement, so the raise must keep its own copy
    // for later listeners.
    const Task<> raise = event->RaiseAsync(1, std::string(40, 'x'));
    // Added while A is still awaited and yet called: this form reads the live list, unlike the
    // one-argument form above.
    event->AddListener([&](int, const std::string& message) {
        calls += message;
        return Task<>();
    });
    event.reset();
    EXPECT_FALSE(raise.IsCompleted());

    gate.SetResult();
    EXPECT_TRUE(raise.IsCompleted());
    EXPECT_EQ(TakeCalls(), "A" + std::string(40, 'x'));
}

TEST_F(Events, TheFirstFailureEndsAnAwaitedRaise) {
    const TaskSource<> gate;
    Of('A')->Gate = gate.GetTask();
    DispatchAsync<> event;
    Add(event, "AB");
    const Task<> raise = event.RaiseAsync();
    gate.SetException(std::make_exception_ptr(std::range_error("failed")));
    EXPECT_THROW(raise.Result(), std::range_error);
    EXPECT_EQ(TakeCalls(), "A");
}

}  // namespace
}  // namespace vx
