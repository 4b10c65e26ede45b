/*
 * Checks the life of scene objects: the order of component hooks, destruction while hooks run,
 * tasks, transforms, sibling order, scene loads and fixed steps. Probe components append the name
 * of their object and the hook to one shared string, which the tests take and compare. Much of the
 * work is put off until Loop::Step, so where a test steps and where it takes the calls are part of
 * what it checks.
 */
#include "base/Clock.h"
#include "base/ProcessWide.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TestSupport.h"

#include <cstring>

namespace vx {
namespace {

// Entries look like "a.wake " and run together, so an expected string needs the trailing space
// too.
std::string calls;
/// The objects that a test leaves are destroyed after it, and what they note then is no part of the next test.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(calls);

// Empties the record as it returns it, so a check covers just what happened since the one before.
std::string TakeCalls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    std::function<void()> WhenUpdated;
    std::function<void()> WhenWoken;
    std::function<void()> WhenStarted;

    void Note(const char* what) { calls += Owner()->Name() + "." + what + " "; }

    // Goes on using the component after the wait, when its object may already be destroyed. The
    // new name tells which of the two was the case.
    Task<> RenameLater() {
        co_await Delay(100ms);
        SetActive(true);
        Owner()->SetName(IsAlive() ? "alive" : "dead");
        Note("resumed");
    }

private:
    void OnWake() override {
        Note("wake");
        if (WhenWoken) WhenWoken();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        if (WhenStarted) WhenStarted();
    }
    void OnUpdate(float) override {
        Note("update");
        if (WhenUpdated) WhenUpdated();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Ref<Probe> AddProbe(std::string name, const Ref<SceneObject>& parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Scene, ComponentsWakeOnlyOnceActiveAndEndWithTheFrame) {
    auto top = SceneObject::Create("top");
    top->SetActive(false);
    auto a = AddProbe("a", top);
    auto b = AddProbe("b", a->Owner());
    // Stays inactive by itself when its parent is switched on, so none of its hooks may appear,
    // not even the one for destruction.
    AddProbe("never", top)->SetActive(false);
    EXPECT_EQ(TakeCalls(), "");

    top->SetActive(true);
    // The whole tree wakes before anything in it is enabled, so an enable hook can count on its
    // neighbours being awake.
    EXPECT_EQ(TakeCalls(), "a.wake b.wake a.enable b.enable ");
    Loop::Step();
    EXPECT_EQ(TakeCalls(), "a.start b.start a.update b.update ");
    a->SetEnabled(false);
    a->SetEnabled(true);
    // This only asks for the end: b is still alive below, and both probes get one more update
    // before the step destroys them.
    top->Destroy();
    EXPECT_TRUE(b->IsAlive());
    Loop::Step();
    // Switching a off and on again moved it behind b in the order of updates, while disabling and
    // destroying still follow the tree.
    EXPECT_EQ(TakeCalls(), "a.disable a.enable b.update a.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(b->IsAlive());
    EXPECT_TRUE(Scenes::TopObjects().empty());
}

TEST(Scene, HooksMaySwitchAndDestroyWhatIsBeingWalked) {
    auto top = SceneObject::Create("top");
    top->SetActive(false);
    auto a = AddProbe("a", top), b = AddProbe("b", top), c = AddProbe("c", top);
    // Runs in the middle of the wake walk, before b has had its turn, so b must get no hook at
    // all.
    a->WhenWoken = [&] { b->SetActive(false); };
    top->SetActive(true);
    EXPECT_EQ(TakeCalls(), "a.wake c.wake a.enable c.enable ");

    // Destroys the tree that is being updated and drops the test's references to it, while this
    // very function, a member of a, is still running. The loop therefore has to keep a alive until
    // the hook returns. Because c goes before its turn, it has a start but no update.
    a->WhenUpdated = [&] {
        top->DestroyNow();
        a = c = nullptr;
        AddProbe("d");
    };
    Loop::Step();
    // The probe made during the updates wakes at once and still starts in this step, but has no
    // update in it.
    EXPECT_EQ(TakeCalls(), "a.start c.start a.update a.disable c.disable a.destroy c.destroy d.wake d.enable d.start ");
}

TEST(Scene, ATaskOutlivesItsDestroyedObjectWhichIsThenFreed) {
    std::weak_ptr<SceneObject> watched;
    {
        // The scope ends the test's own references, so that afterwards only the engine and the
        // waiting task can keep the object.
        auto probe = AddProbe("a");
        watched = probe->Owner().Shared();
        probe->RenameLater();
        probe->Owner()->Destroy();
    }
    // An ordinary frame is shorter than the task's 100 ms: the object is destroyed here, but the
    // task still holds it.
    Loop::Step();
    TakeCalls();
    EXPECT_FALSE(watched.expired());
    Loop::Step(0.2f);
    // There is no "wake" or "enable" before this, so SetActive(true) did nothing to the destroyed
    // object.
    EXPECT_EQ(TakeCalls(), "dead.resumed ");
    EXPECT_TRUE(watched.expired());
}

TEST(Scene, WhatIsPutUnderADestroyedObjectNeverWakesAndIsDestroyed) {
    auto gone = SceneObject::Create();
    gone->DestroyNow();
    auto late = AddProbe("late", gone);
    Loop::Step();
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_FALSE(late->IsAlive());
    EXPECT_FALSE(gone->AddComponent<Probe>()->IsAlive());
}

TEST(Scene, AnExceptionInOneHookSparesTheOthers) {
    test::LogCapture log;
    AddProbe("a")->WhenUpdated = [] { throw std::runtime_error("broken probe"); };
    AddProbe("b");
    Loop::Step();
    // The notes of waking, enabling and starting come first and are not the point. What matters is
    // that b was updated in the frame in which a threw.
    EXPECT_THAT(TakeCalls(), testing::EndsWith("b.update "));
    EXPECT_THAT(log.Text(), testing::HasSubstr("broken probe"));
}

TEST(Scene, TransformsFollowTheirParents) {
    auto parent = SceneObject::Create(), child = SceneObject::Create("", parent);
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->Position(), {0, 0, 1});
    parent->SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    parent->SetLocalScale(Vec3(2));
    // The child's (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees into (2, 0, 0) and is added
    // to the parent's x of 10.
    ExpectNear(child->Position(), {12, 0, 0});
    ExpectNear(child->Forward(), Axis::Right);

    child->SetPosition({10, 4, 2});
    // The same way back: the offset (0, 4, 2) turns back into (-2, 4, 0) and is halved.
    ExpectNear(child->LocalPosition(), {-1, 2, 0});
    // Leaving the parent in place turns the world position, rotation and scale into the local
    // ones.
    child->SetParentInPlace(nullptr);
    ExpectNear(child->LocalPosition(), {10, 4, 2});
    ExpectNear(child->LocalEulerAngles(), {0, 90, 0});
    ExpectNear(child->LocalScale(), Vec3(2));
    // The new parent is a child of the object itself, which would close a circle.
    EXPECT_THROW(parent->SetParent(SceneObject::Create("", parent)), std::logic_error);
}

TEST(Scene, ATurnReachesWhatAMoveHasAlreadyMarked) {
    auto top = SceneObject::Create(), middle = SceneObject::Create("", top), bottom = SceneObject::Create("", middle);
    bottom->SetLocalPosition({0, 0, 1});
    // Reading first brings the world transform up to date, so that the move below has something to
    // mark.
    ExpectNear(bottom->Forward(), Axis::Forward);
    top->SetLocalPosition({5, 0, 0});
    // The move of the top has already reached the bottom object when this turn comes. If the turn
    // stopped at what is already marked, the direction read next would be the old one.
    middle->SetLocalRotation(Euler(0, 90, 0));
    ExpectNear(bottom->Forward(), Axis::Right);
    ExpectNear(bottom->Position(), {6, 0, 0});
}

/// The bits of a matrix or a vector, which `==` does not tell apart for zeros of either sign.
template <class T>
std::array<uint32_t, sizeof(T) / 4> BitsOf(const T& value) {
    std::array<uint32_t, sizeof(T) / 4> bits;
    std::memcpy(bits.data(), &value, sizeof(bits));
    return bits;
}

/// The product of every transform from the top down.
Mat4 ProductOfAll(const SceneObject& object) {
    const Mat4 own = Trs(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    return object.Parent() ? ProductOfAll(*object.Parent()) * own : own;
}

TEST(Scene, PlacesComeOutAsTheWholeProductToTheBit) {
    // An object that moves between one that holds still and one that holds still under it, as a car of the traffic
    // does, with negative zeros, which no product may be left out for, among the places and turns.
    const auto still = SceneObject::Create(), moving = SceneObject::Create("", still),
               under = SceneObject::Create("", moving);
    const auto expectWhole = [&](const char* after) {
        for (const auto& object : {still, moving, under})
            EXPECT_EQ(BitsOf(object->LocalToWorld()), BitsOf(ProductOfAll(*object))) << after;
    };
    expectWhole("made");
    moving->SetLocalPosition({1.5f, 0, -7});
    expectWhole("a move");
    moving->SetLocalPosition({-0.0f, 2, 3});
    expectWhole("a move to a negative zero");
    moving->SetLocalRotation(Euler(0, 180, 0));
    moving->SetLocalPosition({4, 0, 9});
    expectWhole("a turn and a move");
    still->SetLocalPosition({-0.0f, 1, 1});
    moving->SetLocalRotation(Quat());
    moving->SetLocalPosition({});
    expectWhole("the top moved to a negative zero");
    // Puts the top object back to the identity, which the loop at the end relies on as well.
    still->SetLocalPosition({});
    under->SetLocalScale({1, -0.0f, 1});
    expectWhole("a scale of negative zero");

    // Under an object that holds still a place in the world is the local one, unless undoing the identity would
    // turn its negative zero positive.
    for (const Vec3& place : {Vec3(2, 0, 5), Vec3(-0.0f, 1, 2)}) {
        moving->SetPosition(place);
        EXPECT_EQ(BitsOf(moving->LocalPosition()),
                  BitsOf(glm::conjugate(still->LocalRotation()) * (place - still->LocalPosition())));
    }
}

TEST(Scene, SiblingsCanBeReordered) {
    auto parent = SceneObject::Create();
    for (const char* name : {"a", "b", "c", "d"}) SceneObject::Create(name, parent);
    // Each case starts from the order that the last one left. The index counts places after the
    // object is taken out: "a" goes from "abcd" over "bcd" to "bcad". Indices beyond either end
    // are clamped, so 99 is last and -1 is first.
    for (auto [name, index, order] :
         {std::tuple{"a", 2, "bcad"}, {"d", 1, "bdca"}, {"b", 99, "dcab"}, {"a", -1, "adcb"}}) {
        parent->Find(name)->SetSiblingIndex(index);
        std::string actual;
        for (const auto& child : parent->Children()) actual += child->Name();
        EXPECT_EQ(actual, order);
    }
}

TEST(Scene, ALoadSparesOnlyPersistentObjects) {
    Assets::SetResources(
        Bundle::FromMemory("resources", {{"scenes/Menu.xml", "<Object><Object name='car'/></Object>"}}));
    // The persistent object sits under one that is not, so it has to survive its parent's
    // destruction as well as the load.
    auto doomed = SceneObject::Create(), kept = SceneObject::Create("kept", doomed);
    kept->MakePersistent();
    // Nothing is destroyed until the next step, as the check right after this shows.
    Scenes::LoadAsync("Menu");
    EXPECT_TRUE(doomed->IsAlive());
    Loop::Step();
    EXPECT_FALSE(doomed->IsAlive());
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(Scenes::Find("car")->PathName(), "Menu/car");
}

TEST(Scene, ALoadFreesWhatItDestroysBeforeItStartedAndStartsTheRest) {
    Assets::SetResources(Bundle::FromMemory("resources", {}));
    const auto persistent = [](const char* name) {
        auto probe = AddProbe(name);
        probe->Owner()->MakePersistent();
        return probe;
    };
    // As a race that is only stepped, with no frames, leaves its objects unstarted.
    std::weak_ptr<SceneObject> doomed = AddProbe("doomed")->Owner().Shared();
    Scenes::Load("Menu");
    // No step has run since the load, so nothing that still waits to be started may hold on to the
    // object.
    EXPECT_TRUE(doomed.expired());

    // The load happens while objects are being started. It destroys "doomed", which was made
    // between the two persistent probes, and must not cost the second one its start.
    persistent("first")->WhenStarted = [] { Scenes::Load("Menu"); };
    doomed = AddProbe("doomed")->Owner().Shared();
    persistent("second");
    TakeCalls();
    Loop::Step();
    EXPECT_THAT(TakeCalls(), testing::AllOf(testing::HasSubstr("first.start"), testing::HasSubstr("second.start")));
    EXPECT_TRUE(doomed.expired());
}

TEST(Loop, FixedStepsFollowScaledAndCappedTime) {
    struct Counter : Component {
        int Steps = 0;
        void OnFixedUpdate(float) override { ++Steps; }
    };
    auto counter = SceneObject::Create()->AddComponent<Counter>();
    Clock::SetFixedDeltaTime(0.0625f);
    // A step of 1/16 is exact in binary, so the counts are too: 0.25 / 0.0625 = 4, and half of
    // that at half speed. A frame of 60 seconds would hold 960 steps but is capped to 5.
    for (auto [scale, seconds, steps] : {std::tuple{1.0f, 0.25f, 4}, {0.5f, 0.25f, 2}, {0, 0.25f, 0}, {1, 60, 5}}) {
        Clock::SetTimeScale(scale);
        Loop::Step(seconds);
        EXPECT_EQ(std::exchange(counter->Steps, 0), steps) << scale << " x " << seconds;
    }
}

}  // namespace
}  // namespace vx
