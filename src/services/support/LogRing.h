/// The last few log lines of one kind, which can be kept in the preferences for the next run.
#pragma once

#include <deque>
#include <string>

namespace vx {

class LogRing {
public:
    static constexpr size_t Capacity = 10;

    /// An entry is saved under the prefix and its index.
    explicit LogRing(std::string prefix) : keyPrefix(std::move(prefix)) {}

    /// Oldest first.
    const std::deque<std::string>& Entries() const { return entries; }
    /// Stamps the line with the local time and the application's version.
    void Add(const std::string& message);
    /// Replaces the entries by the saved ones.
    void Load();
    void Save() const;

private:
    std::string Key(size_t index) const { return keyPrefix + std::to_string(index); }

    std::string keyPrefix;
    std::deque<std::string> entries;
};

}  // namespace vx
