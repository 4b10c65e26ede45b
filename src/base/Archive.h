/// A zip file read entry by entry: the form of every content bundle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

namespace vx {

/// May be read from several threads. Every failure is a FileError that names the file and the entry.
class Archive {
public:
    explicit Archive(const Path& file);
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    const Path& File() const;
    /// The paths of all entries, sorted.
    const std::vector<std::string>& Entries() const;
    bool Contains(std::string_view entry) const;
    Bytes ReadBytes(std::string_view entry) const;
    std::string ReadText(std::string_view entry) const;
    /// An entry that is stored uncompressed, where it lies in the file, mapped into memory for as long as the archive
    /// lives: only what is read of it takes room. None for a compressed entry or a file that cannot be mapped.
    std::optional<ByteView> Map(std::string_view entry) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vx
