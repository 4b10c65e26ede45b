/// Writes a bundle: a zip file whose bytes depend on nothing but its entries.
#pragma once

#include <map>

#include "base/Files.h"

namespace vx::bake {

/// `entries` gives for each entry the file that holds its bytes. Those files are named by their contents, so a bundle
/// that was made from the same ones is left as it is. A large bundle is packed on up to `threads` threads, to the same
/// entries as on one.
void WriteBundle(const Path& bundle, const std::map<std::string, Path>& entries, unsigned threads = 1);

}  // namespace vx::bake
