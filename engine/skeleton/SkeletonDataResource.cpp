// Skeletons as resources: Resources::Load<SkeletonData>("skeletons/sprout")
// finds resources/skeletons/sprout.skel.json (or .json), and scene fields
// take asset keys such as "skeletons/sprout.json". Atlas pictures are found
// next to the file. The loader reads no world state, so the asset store may
// run it on its worker thread.

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonJson.h"

#include <typeindex>

namespace eng {
namespace {

[[maybe_unused]] const bool registered = [] {
    Resources::RegisterLoader(std::type_index(typeid(SkeletonData)), {".skel.json", ".json"},
                              [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<const void> {
                                  Result<SkeletonDataPtr> data = SkeletonJson::LoadFile(file.string());
                                  if (!data) {
                                      Log::Error("Skeleton \"" + std::string(path) + "\": " + data.Error());
                                      return nullptr;
                                  }
                                  return std::shared_ptr<const void>(data.Value());
                              });
    return true;
}();

} // namespace
} // namespace eng
