/// Reads a template file into objects.
#pragma once

namespace vx {

class SceneObject;
struct AssetFile;

/// Makes `root` what the file describes. Throws a FileError that names the file and the line.
void ReadTemplate(const AssetFile& file, SceneObject& root);

}  // namespace vx
