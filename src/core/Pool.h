/// Reusable scene objects, so that a race places traffic, road and pickups without making or destroying any.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/CosmeticRandom.h"
#include "base/Scheduler.h"
#include "engine/scene/Template.h"

namespace vx {

struct PoolOptions {
    /// Made with the pool.
    int MinInstanceCount = 10;
    /// With this many handed out, the pool makes no more.
    int MaxInstanceCount = 20;
};

/// A pool as its instances see it.
class IPool : public Object {
public:
    /// Takes an instance back, at once or after a delay in game time. A delayed take-back lapses when the instance is
    /// handed out anew meanwhile.
    virtual void DeSpawn(const Ref<Component>& instance, float delay) = 0;
};

/// A component that wants to know what its pool does with it.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Once, when the instance has been made.
    virtual void Init(const Ref<IPool>& pool) = 0;
    /// When it is handed out, already in place.
    virtual void Activate() = 0;
    /// When it is put aside, taken back or about to be reused.
    virtual void Deactivate() = 0;
    /// Its own request to go back.
    virtual void DeSpawn(float delay) = 0;
    /// When the pool is destroyed, which itself destroys no scene object.
    virtual void Destroy() = 0;
};

/// A ready base for pooled components.
class PoolItem : public Component, public IPoolable {
public:
    void Init(const Ref<IPool>& owningPool) override { pool = owningPool; }
    void DeSpawn(float delay) override {
        if (const Ref<IPool> owningPool = pool.Lock(); owningPool && IsAlive()) owningPool->DeSpawn(this, delay);
    }
    void Activate() override {}
    void Deactivate() override {}
    void Destroy() override {}

private:
    WeakRef<IPool> pool;

    BOOST_DESCRIBE_CLASS(PoolItem, (Component), (), (), ())
};

template <class T>
class Pool : public IPool {
public:
    using List = std::vector<Ref<T>>;

    /// Instances are made from the templates in turn, beginning with the second. Without a parent they get a new one.
    static Ref<Pool> GetPool(List assets, PoolOptions options = {}, Ref<SceneObject> parent = nullptr) {
        if (assets.empty()) throw std::invalid_argument("A pool of " + TypeName(typeid(T)) + " needs a template");
        const auto pool = MakeRef<Pool>();
        pool->assets = std::move(assets);
        pool->options = options;
        pool->parent = parent ? parent : SceneObject::Create("pool_" + TypeName(typeid(T)));
        pool->CreateInstances(options.MinInstanceCount);
        return pool;
    }

    Ref<SceneObject> Parent() const { return parent.Lock(); }
    const Ref<T>& GetAsset() const { return assets.front(); }
    /// The oldest first. The list is live: walk a copy to take instances back.
    const List& GetActiveObjects() const { return activeObjects; }
    const List& GetDeactivedObjects() const { return deactivedObjects; }
    bool CanSpawn() const { return std::ssize(activeObjects) < options.MaxInstanceCount; }

    /// Made ahead, so that handing them out later allocates nothing.
    void CreateInstances(int count) {
        const size_t total = activeObjects.size() + deactivedObjects.size() + static_cast<size_t>(std::max(count, 0));
        activeObjects.reserve(total);
        deactivedObjects.reserve(total);
        timesHandedOut.reserve(total);
        for (int i = 0; i < count; ++i) PutAside(CreateInstance());
    }
    /// Handed out or spare.
    size_t InstanceCount() const { return activeObjects.size() + deactivedObjects.size(); }

    /// Hands out a spare instance, or else a new one. A full pool moves its oldest, which stays the oldest.
    Ref<T> Spawn(Vec3 position, Quat rotation) {
        if (!deactivedObjects.empty()) {
            const auto spare =
                deactivedObjects.begin() + CosmeticRandom::Range(0, static_cast<int>(deactivedObjects.size()));
            const Ref<T> instance = activeObjects.emplace_back(*spare);
            deactivedObjects.erase(spare);
            HandOut(instance, position, rotation);
            instance->Owner()->SetActive(true);
            return instance;
        }
        if (CanSpawn() || activeObjects.empty())
            return HandOut(activeObjects.emplace_back(CreateInstance()), position, rotation);
        const Ref<T> oldest = activeObjects.front();
        Tell(oldest, &IPoolable::Deactivate);
        return HandOut(oldest, position, rotation);
    }

    void DeSpawn(const Ref<Component>& component, float delay = 0) override {
        const Ref<T> instance = component.As<T>();
        if (!instance) throw std::invalid_argument("This pool takes only " + TypeName(typeid(T)));
        if (delay != 0) {
            DelayedDeSpawn(instance, delay);
        } else if (std::erase(activeObjects, instance) > 0) {
            PutAside(instance);
        }
    }

    void DeSpawnAll() { DeSpawnDownTo(0); }
    /// Takes back all but the oldest.
    void Reset() { DeSpawnDownTo(1); }

    void Destroy() {
        for (const List& list : {std::exchange(activeObjects, {}), std::exchange(deactivedObjects, {})})
            std::for_each(list.rbegin(), list.rend(), [](const Ref<T>& each) { Tell(each, &IPoolable::Destroy); });
    }

private:
    static void Tell(const Ref<T>& instance, void (IPoolable::*hook)()) {
        if (auto* poolable = dynamic_cast<IPoolable*>(instance.Get())) (poolable->*hook)();
    }

    Ref<T> CreateInstance() {
        assetIndex = (assetIndex + 1) % assets.size();
        const Ref<T> instance = Instantiate(assets[assetIndex], Parent());
        if (auto* poolable = dynamic_cast<IPoolable*>(instance.Get())) poolable->Init(this);
        timesHandedOut.try_emplace(instance.Get(), 0);
        return instance;
    }

    Ref<T> HandOut(Ref<T> instance, Vec3 position, Quat rotation) {
        ++timesHandedOut[instance.Get()];
        instance->Owner()->SetPositionAndRotation(position, rotation);
        Tell(instance, &IPoolable::Activate);
        return instance;
    }

    void PutAside(const Ref<T>& instance) {
        Tell(instance, &IPoolable::Deactivate);
        deactivedObjects.push_back(instance);
        if (instance->Owner()->Parent() != Parent().Get()) instance->Owner()->SetParentInPlace(Parent());
        instance->Owner()->SetActive(false);
    }

    void DeSpawnDownTo(size_t kept) {
        const List instances = activeObjects;
        for (size_t count = instances.size(); count > kept; --count) DeSpawn(instances[count - 1]);
    }

    Task<> DelayedDeSpawn(Ref<T> instance, float delay) {
        const unsigned turn = timesHandedOut[instance.Get()];
        co_await DelayGameTime(delay);
        if (instance.IsAlive() && timesHandedOut[instance.Get()] == turn) DeSpawn(instance);
    }

    List assets;
    PoolOptions options;
    List activeObjects;
    List deactivedObjects;
    WeakRef<SceneObject> parent;
    size_t assetIndex = 0;
    std::unordered_map<const T*, unsigned> timesHandedOut;
};

}  // namespace vx
