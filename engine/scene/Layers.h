#pragma once
// 32 layers by name (settings in content, with the usual built-in names) and
// masks built from them. Tags are free text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // "" when unnamed
    static void SetName(int layer, std::string name);
    static void ResetToDefaults();
    // Mask with the bits of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    static bool InMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
};

} // namespace eng
