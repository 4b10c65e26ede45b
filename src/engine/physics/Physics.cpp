#include "engine/physics/Physics.h"

#include <bit>

#include "base/Log.h"
#include "base/ProcessWide.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace vx {

class PhysicsWorld {
public:
    static PhysicsWorld& Instance() {
        [[clang::no_destroy]] static PhysicsWorld world;
        [[maybe_unused]] static const bool isKept = ProcessWide::OnReset([] { world.Forget(); });
        return world;
    }

    PhysicsWorld() {
        Boxes.reserve(Room);
        bodies.reserve(Room);
        sweep.reserve(Room);
        contacts.reserve(Room);
        previous.reserve(Room);
    }

    void Add(BoxCollider& box) {
        box.order = ++lastOrder;
        box.MarkJump();
        Boxes.push_back(&box);
    }

    void Step() {
        if (std::exchange(isStepping, true)) return;
        Survey();
        FindContacts();
        for (const Contact& contact : previous)
            if (!std::ranges::binary_search(contacts, contact.Key, {}, &Contact::Key))
                Report(contact, &TriggerListener::OnTriggerLeave);
        for (const Contact& contact : contacts)
            if (!WasTouching(contact.Key)) Report(contact, &TriggerListener::OnTriggerEnter);
        previous.swap(contacts);
        contacts.clear();
        isStepping = false;
    }

    /// As it was at the start, once every box has been switched off.
    void Forget() {
        bodies.clear();
        contacts.clear();
        previous.clear();
        lastOrder = 0;
        AutoStep = true;
    }

    /// In the order in which they were switched on.
    std::vector<BoxCollider*> Boxes;
    bool AutoStep = true;

private:
    /// More boxes, and contacts, than a race has at once with its traffic in sight, so that a step allocates nothing as
    /// cars come and go.
    static constexpr size_t Room = 256;

    using PairKey = std::pair<uint64_t, uint64_t>;
    using Hook = void (TriggerListener::*)(BoxCollider&);

    struct Body {
        BoxCollider* Collider;
        OrientedBox Box;
        Vec3 Travel;
        Bounds Swept;
        bool Listens;
    };

    struct Span {
        float From, To;
        /// Its index in `bodies`.
        uint32_t Body;
    };

    struct Contact {
        PairKey Key;
        WeakRef<BoxCollider> First;
        WeakRef<BoxCollider> Second;
    };

    void Survey() {
        bodies.clear();
        for (BoxCollider* collider : Boxes) {
            const BoxCollider::Placed& placed = collider->Place();
            const OrientedBox& box = placed.Box;
            Vec3 travel = box.Center - collider->lastCenter.value_or(box.Center);
            if (glm::length(travel) > Physics::LongestSweep) travel = {};
            collider->lastCenter = box.Center;
            Bounds swept = placed.Bounds;
            swept.Encapsulate(Bounds{swept.Min - travel, swept.Max - travel});
            bodies.push_back({collider, box, travel, swept, collider->hasListener});
        }
    }

    /// Sweeps along the axis in which the boxes spread furthest, so that only the pairs that meet along it are tested
    /// further, and sorts what it finds by key.
    void FindContacts() {
        const int axis = WidestAxis();
        sweep.clear();
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            const Bounds& swept = bodies[i].Swept;
            // A box with no extent that can be compared meets nothing.
            if (swept.Min[axis] <= swept.Max[axis]) sweep.push_back({swept.Min[axis], swept.Max[axis], i});
        }
        std::ranges::sort(sweep, {}, &Span::From);
        for (auto first = sweep.begin(); first != sweep.end(); ++first)
            for (auto second = first + 1; second != sweep.end() && second->From <= first->To; ++second)
                TestPair(bodies[std::min(first->Body, second->Body)], bodies[std::max(first->Body, second->Body)]);
        std::ranges::sort(contacts, {}, &Contact::Key);
    }

    int WidestAxis() const {
        Bounds all;
        for (const Body& body : bodies) all.Encapsulate(body.Swept);
        const Vec3 spread = all.Size();
        return spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    }

    /// The earlier box of the two in the order comes first.
    void TestPair(const Body& a, const Body& b) {
        if (!(a.Listens || b.Listens) || !a.Swept.Intersects(b.Swept)) return;
        PairKey key(a.Collider->order, b.Collider->order);
        if (a.Box.TouchedOnTheWay(b.Box, WasTouching(key) ? Vec3() : a.Travel - b.Travel))
            contacts.push_back({key, a.Collider, b.Collider});
    }

    bool WasTouching(const PairKey& key) const { return std::ranges::binary_search(previous, key, {}, &Contact::Key); }

    static void Report(const Contact& contact, Hook hook) {
        Ref<BoxCollider> first = contact.First.Lock(), second = contact.Second.Lock();
        // A box that was switched off and on again since has another place in the order.
        if (!first || !second || !first->IsRunning() || !second->IsRunning() ||
            contact.Key != PairKey(first->order, second->order))
            return;
        Tell(*first, *second, hook);
        Tell(*second, *first, hook);
    }

    static void Tell(BoxCollider& box, BoxCollider& other, Hook hook) {
        const auto& components = box.Owner()->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Ref<TriggerListener> listener = components[i].As<TriggerListener>();
            if (!listener || !components[i]->IsRunning()) continue;
            try {
                (*listener.*hook)(other);
            } catch (...) {
                Log::Uncaught(std::current_exception());
            }
        }
    }

    std::vector<Body> bodies;
    /// Where the bodies' swept bounds lie along the axis of the sweep, by where they begin.
    std::vector<Span> sweep;
    /// Both are sorted by key.
    std::vector<Contact> contacts;
    std::vector<Contact> previous;
    uint64_t lastOrder = 0;
    bool isStepping = false;
};

namespace {

[[maybe_unused]] const bool hooked = [] {
    Loop::On(Loop::Phase::Physics).Add([] {
        if (PhysicsWorld::Instance().AutoStep) Physics::Step();
    });
    return true;
}();

}  // namespace

VX_COMPONENT(BoxCollider);

const BoxCollider::Placed& BoxCollider::Place() const {
    const SceneObject& object = *Owner();
    const uint64_t stamp = object.PlaceStamp();
    if (stamp == world.Stamp && Center == world.Center && Size == world.Size) return world;
    const Vec3 center = object.TransformPoint(Center), extents = Size * object.Scale() * 0.5f;
    const Quat rotation = object.Rotation();
    // A box that has only moved keeps its axes and their reach. The sign of a zero counts, as the axes carry it on.
    if (!world.HasAxes || !SameBits(rotation, world.Rotation) || !SameBits(extents, world.Extents)) {
        world.Box = OrientedBox::From(center, extents, rotation);
        world.Reach = world.Box.AlignedReach();
        world.HasAxes = true;
        world.Rotation = rotation;
        world.Extents = extents;
    }
    world.Box.Center = center;
    world.Bounds = {center - world.Reach, center + world.Reach};
    world.Stamp = stamp;
    world.Center = Center;
    world.Size = Size;
    return world;
}

void BoxCollider::OnEnable() {
    OnComponentsChanged();
    PhysicsWorld::Instance().Add(*this);
}

void BoxCollider::OnComponentsChanged() {
    hasListener = static_cast<bool>(GetComponent<TriggerListener>());
}

void BoxCollider::OnDisable() {
    std::erase(PhysicsWorld::Instance().Boxes, this);
}

void Physics::Step() {
    PhysicsWorld::Instance().Step();
}

void Physics::SetAutoStep(bool on) {
    PhysicsWorld::Instance().AutoStep = on;
}

std::vector<Ref<BoxCollider>> Physics::OverlapBox(Vec3 center, Vec3 extents, Quat rotation, LayerMask layers) {
    OrientedBox probe = OrientedBox::From(center, extents, rotation);
    std::vector<Ref<BoxCollider>> found;
    for (BoxCollider* collider : PhysicsWorld::Instance().Boxes)
        if (layers.Contains(collider->Owner()->Layer()) && probe.Overlaps(collider->WorldBox()))
            found.emplace_back(collider);
    return found;
}

std::optional<CastHit> Physics::RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    Ray ray{origin, Normalized(direction)};
    std::optional<CastHit> nearest;
    if (ray.Direction == Vec3()) return nearest;
    for (BoxCollider* collider : PhysicsWorld::Instance().Boxes) {
        if (!layers.Contains(collider->Owner()->Layer())) continue;
        OrientedBox box = collider->WorldBox();
        std::optional<float> distance = box.Cast(ray, radius, maxDistance);
        if (distance && (!nearest || *distance < nearest->Distance))
            nearest = CastHit{collider, *distance, box.ClosestPoint(ray.GetPoint(*distance))};
    }
    return nearest;
}

}  // namespace vx
