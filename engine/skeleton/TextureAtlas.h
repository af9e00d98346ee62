#pragma once
// Named rectangles inside one or more atlas pictures. A region is given in the
// picture's pixels (x, y of its top-left corner, rows counted from the top, as
// in the PNG file) and yields texture coordinates in Bitmap's convention (v
// counted from the bottom row).

#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct AtlasPage {
    std::string file;  // as written in the description
    std::string path;  // file joined to the describing file's folder
    int width = 0;     // pixels, as described (the picture is not opened here)
    int height = 0;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, top-left corner, y down
    // Texture coordinates of the region's edges: u0 left, u1 right, v0 bottom, v1 top.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class TextureAtlas {
public:
    // Adds a page; width and height must be positive. Returns its index.
    [[nodiscard]] Result<int> AddPage(std::string file, std::string path, int width, int height);
    // Adds a region that must lie inside its page and have a new name. Returns its index.
    [[nodiscard]] Result<int> AddRegion(std::string name, int page, int x, int y, int width, int height);

    // The region of that name, or nullptr.
    const AtlasRegion* FindRegion(std::string_view name) const;
    const std::vector<AtlasPage>& Pages() const { return pages; }
    const std::vector<AtlasRegion>& Regions() const { return regions; }
    bool Empty() const { return pages.empty(); }

private:
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    std::unordered_map<std::string, int> regionByName;
};

} // namespace eng
