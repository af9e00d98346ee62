/*
 * Holds which layers collide as 32 rows of 32 bits, and adjusts them from a JSON setting. Set
 * writes both rows of a pair, which keeps the matrix symmetric and lets MaskOf return a row as it
 * stands. LoadText applies the layer names, then "only", then "ignore", and the order matters. It
 * works on top of the current matrix, without a Reset.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"

#include <algorithm>

namespace eng {
namespace {

bool Valid(int l) { return l >= 0 && l < 32; }

} // namespace

bool LayerCollisionMatrix::Collides(int a, int b) const {
    // A layer outside 0..31 collides with everything, as in MaskOf; the check also keeps the row
    // index and the shift in range.
    if (!Valid(a) || !Valid(b)) return true;
    return (rows[a] >> b) & 1u;
}

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    if (collide) {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        // Set(8, 10, false) clears bit 10 of row 8 and bit 8 of row 10.
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

uint32_t LayerCollisionMatrix::MaskOf(int layer) const { return Valid(layer) ? rows[layer] : 0xFFFFFFFFu; }

void LayerCollisionMatrix::Reset() { std::fill(std::begin(rows), std::end(rows), 0xFFFFFFFFu); }

void LayerCollisionMatrix::Load() {
    if (!Resources::FileExists(SettingFile)) return;
    Result<std::string> text = Resources::ReadFile(SettingFile);
    if (!text) {
        Log::Warning(std::string("Physics layers (") + SettingFile + "): " + text.Error());
        return;
    }
    LoadText(*text, SettingFile);
}

void LayerCollisionMatrix::LoadText(const std::string& text, const std::string& file) {
    auto warn = [&](const std::string& why) { Log::Warning("Physics layers (" + file + "): " + why); };
    Result<Json> doc = Json::Parse(text);
    if (!doc || !doc->IsObject()) {
        warn(doc ? "needs an object" : doc.Error());
        return;
    }
    if (const Json* names = doc->Find("layers"); names && names->IsObject()) {
        for (const auto& [key, value] : names->GetMembers()) {
            int index = -1;
            try {
                // std::stoi throws when the key does not start with a number or the number is too
                // large; index then stays -1 and fails Valid below.
                index = std::stoi(key);
            } catch (...) {
            }
            if (!Valid(index) || !value.IsString() || value.AsString().empty()) {
                warn("layer \"" + key + "\" needs a number 0..31 and a name; skipped");
                continue;
            }
            // Names are set before the pairs are read, so the entries below can use layers named
            // in the same text.
            Layers::SetName(index, value.AsString());
        }
    }
    auto layerOf = [&](const Json& j) {
        const int l = j.IsString() ? Layers::NameToLayer(j.AsString()) : -1;
        if (l < 0) warn("unknown layer " + j.Dump() + "; skipped");
        return l;
    };
    if (const Json* only = doc->Find("only"); only && only->IsObject()) {
        for (const auto& [name, partners] : only->GetMembers()) {
            const int a = Layers::NameToLayer(name);
            if (a < 0 || !partners.IsArray()) {
                warn("\"only\" entry \"" + name + "\" needs a known layer and a list; skipped");
                continue;
            }
            // Clears the layer's whole row, itself included, so it meets its own kind only if it
            // is in its list. A later entry undoes an earlier one: if A lists B and then B lists
            // only C, A and B end up apart.
            for (int b = 0; b < 32; ++b) Set(a, b, false);
            for (size_t i = 0; i < partners.Size(); ++i)
                if (const int b = layerOf(partners[i]); b >= 0) Set(a, b, true);
        }
    }
    // Comes after "only", so a pair listed here stays apart even if "only" has just joined it.
    if (const Json* ignore = doc->Find("ignore"); ignore && ignore->IsArray()) {
        for (size_t i = 0; i < ignore->Size(); ++i) {
            const Json& pair = (*ignore)[i];
            if (!pair.IsArray() || pair.Size() != 2) {
                warn("\"ignore\" entry " + std::to_string(i) + " needs two layer names; skipped");
                continue;
            }
            const int a = layerOf(pair[0]), b = layerOf(pair[1]);
            if (a >= 0 && b >= 0) Set(a, b, false);
        }
    }
}

} // namespace eng
