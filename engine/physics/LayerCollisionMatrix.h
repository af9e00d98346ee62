#pragma once
// Which pairs of layers meet in 2D physics: contacts and trigger notices happen
// only between colliders whose object layers collide (queries take their own
// layer masks and ignore the matrix). Every pair collides by default.
//
// The setting content/settings/physics2d.json names layers and restricts pairs:
//
//   { "layers": {"8": "ItemBox", "9": "AddressableAsset", "10": "AddressableTarget"},
//     "only": {"AddressableAsset": ["AddressableTarget"]},     // meets nothing else
//     "ignore": [["ItemBox", "AddressableTarget"]] }
//
// It is read when a world's physics starts (Load); bad entries log a warning
// naming the file and are skipped. A pair changed after colliders touched takes
// effect for new contacts.

#include <cstdint>
#include <string>

namespace eng {

class LayerCollisionMatrix {
public:
    static constexpr const char* SettingFile = "settings/physics2d.json";

    bool Collides(int a, int b) const;
    void Set(int a, int b, bool collide);
    // Bit n: layer n meets `layer`.
    uint32_t MaskOf(int layer) const;
    void Reset();

    // Reads the setting (layer names and pairs) from the current world's content;
    // nothing when the file is absent.
    void Load();
    // The same from text; `file` names it in warnings.
    void LoadText(const std::string& text, const std::string& file);

private:
    uint32_t rows[32] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                         0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                         0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                         0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                         0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
};

} // namespace eng
