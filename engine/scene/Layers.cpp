/*
 * Keeps one process-wide table of 32 layer names, built on first use, that lookups scan from layer
 * 0 up. An empty entry marks a layer without a name and is skipped, so an unset layer can't be
 * found by name.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace eng {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

void Layers::ResetToDefaults() {
    auto& n = Names();
    // Wipes all 32 entries first, so names given to other layers, such as 3 or 8, go too.
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names are -1 and must not reach the shift. "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

} // namespace eng
