#pragma once
// Reads our skeleton files (docs/skeleton-format.md): one JSON file with the
// atlas description, bones, slots, skins, events and animations.

#include "engine/core/Result.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

class SkeletonJson {
public:
    // Parses the text of a skeleton file. Atlas image paths are joined to baseDir
    // (the file's folder; may be empty); sourceName starts every message. On
    // failure the reason names the file, the item and the field. Nothing is
    // logged for a failure (the caller does); doubtful but usable content (an
    // attachment named in no skin) is logged as a warning.
    [[nodiscard]] static Result<SkeletonDataPtr> Parse(std::string_view text, std::string_view baseDir = {},
                                                       std::string_view sourceName = "skeleton");
    // Reads the file at path and parses it, images relative to its folder.
    [[nodiscard]] static Result<SkeletonDataPtr> LoadFile(const std::string& path);
};

} // namespace eng
