// Hands whole values from one thread to another. Neither ever waits; the reader gets the newest.
#pragma once

#include <array>
#include <atomic>

namespace vx {

template <class T>
class TripleBuffer {
public:
    void Write(const T& value) {
        slots[writing] = value;
        writing = spare.exchange(writing | Fresh, std::memory_order_acq_rel) & ~Fresh;
    }

    /// The value written last, or null if it was taken before. It stays valid until the next call.
    const T* TakeNew() {
        if (!(spare.load(std::memory_order_relaxed) & Fresh)) return nullptr;
        reading = spare.exchange(reading, std::memory_order_acq_rel) & ~Fresh;
        return &slots[reading];
    }

private:
    static constexpr unsigned Fresh = 4;

    std::array<T, 3> slots{};
    unsigned writing = 0;
    unsigned reading = 1;
    std::atomic<unsigned> spare = 2;
};

}  // namespace vx
