#pragma once
// Keys for assets made at run time (a material copy, a snapshot sprite), so
// that cloning a live object (which writes its fields as scene JSON and reads
// them back) keeps pointing at the same asset. A key reads "runtime:N" and
// finds its asset only while someone still holds it; it is never written to
// files that outlive the run. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace eng::RuntimeAssets {

std::string KeyOf(std::type_index type, const std::shared_ptr<const void>& asset);
// Null when the key is unknown, its asset is gone or is not of that type.
std::shared_ptr<const void> Find(std::type_index type, std::string_view key);
bool IsRuntimeKey(std::string_view key);

} // namespace eng::RuntimeAssets
