#pragma once
// Sorting layers by name, in drawing order, from content/settings/sorting-layers.json
// of the current world's content:
//
//   { "layers": ["Background", "Default", {"name": "Foreground", "id": 7}] }
//
// A layer's value is its position relative to "Default" (which is always
// there, with id 0, first when the file does not place it): layers listed
// before "Default" have negative values and draw under it. Ids are stable
// numbers for code that keeps them; a layer without an "id" gets the first
// free number from its position on. A missing file means "Default" alone; a
// broken one logs a warning and means the same. The table follows the current
// world's content root (tests with their own content get their own table).
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayer {
public:
    struct Entry {
        std::string name;
        int id = 0;
        int value = 0;
    };

    // All layers in drawing order.
    static const std::vector<Entry>& Layers();
    // -1 for an unknown name / id; "" for an unknown id.
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The drawing position (DrawKey::sortingLayer); 0 ("Default") for unknown ones.
    static int GetLayerValueFromName(std::string_view name);
    static int GetLayerValueFromID(int id);

    // Reads the settings again (tests that rewrite the file).
    static void Reload();
};

} // namespace eng
