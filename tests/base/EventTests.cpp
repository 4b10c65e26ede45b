/*
 * Checks events, delegates and parameter lists at their edges: duplicate and removed listeners,
 * owners that die during a raise, a callback that clears itself, and lookups by the wrong type or
 * index. Listener is the owner in the event tests: Sum records which of its methods ran, and Alive
 * lets a test make it count as dead while references to it remain.
 */
#include "base/ParamList.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

struct Listener : Object {
    bool IsAlive() const override { return Alive; }
    void OnAdd(int amount) { Sum += amount; }
    Task<> OnAnything() {
        Sum += 100;
        co_return;
    }

    bool Alive = true;
    int Sum = 0;
};

TEST(Event, KnowsAListenerByOwnerAndMethod) {
    const auto a = MakeRef<Listener>(), b = MakeRef<Listener>();
    Event<int> event;
    // The same owner and method added twice counts once, so a ends at 2 and not 4. Removing OnAdd
    // from b leaves its OnAnything, which takes no argument and adds 100.
    event.Add({a, &Listener::OnAdd});
    event.Add({a, &Listener::OnAdd});
    event.Add({b, &Listener::OnAdd});
    event.Add({b, &Listener::OnAnything});
    event.Remove({b, &Listener::OnAdd});
    event.Raise(2);
    EXPECT_EQ(a->Sum, 2);
    EXPECT_EQ(b->Sum, 100);
}

TEST(Event, SkipsOwnersThatWentDuringTheRaise) {
    auto freed = MakeRef<Listener>();
    const auto destroyed = MakeRef<Listener>(), last = MakeRef<Listener>();
    auto event = std::make_unique<Event<int>>();
    // Added first, so it runs before the others. It destroys the event in the middle of its own
    // raise, yet the last listener must still be reached.
    event->Add([&] {
        freed = nullptr;
        destroyed->Alive = false;
        event.reset();
    });
    for (const auto& listener : {freed, destroyed, last}) event->Add({listener, &Listener::OnAdd});
    event->Raise(1);
    EXPECT_EQ(destroyed->Sum, 0);
    EXPECT_EQ(last->Sum, 1);
}

TEST(Delegate, MayReplaceItselfWhileItRuns) {
    std::string seen;
    Action click;
    // The captured text is too long for a string's inline storage, so reading it after click is
    // cleared would touch freed memory if the running callable were destroyed at once.
    click = [&, text = std::string(100, 'x')] {
        click = nullptr;
        seen = text;
    };
    click();
    // The Action is empty by now, and calling it must do nothing.
    click();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(ParamList, GivesNoneForAnotherTypeOrPosition) {
    const auto listener = MakeRef<Listener>();
    int record = 4;
    const ParamList list{"title", 7, nullptr, Ref<Object>(listener), &record};
    EXPECT_EQ(list.Get<std::string>(0), "title");
    EXPECT_EQ(list.Find<int>(1), 7);
    // A stored int is not converted to bool, nor nullptr to int, but a Ref<Object> can be read as
    // the derived type it points to.
    EXPECT_FALSE(list.Find<bool>(1));
    EXPECT_FALSE(list.Find<int>(2));
    EXPECT_EQ(list.Get<Ref<Listener>>(3), listener);
    EXPECT_EQ(list.Get<const int*>(4), &record);
    // Position 9 is past the five values, so the fallback 3 comes back.
    EXPECT_EQ(list.Get(9, 3), 3);
}

}  // namespace
}  // namespace vx
