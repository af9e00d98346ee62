/*
 * Builds the page and region tables of an atlas and looks regions up by name. Pages come first,
 * because a region is checked against its page's size; indices are positions in the vectors, and
 * regionByName maps each name to one.
 */
#include "engine/skeleton/TextureAtlas.h"

namespace eng {

Result<int> TextureAtlas::AddPage(std::string file, std::string path, int width, int height) {
    if (width <= 0 || height <= 0)
        return Result<int>::Fail("page '" + file + "' needs a positive width and height");
    pages.push_back({std::move(file), std::move(path), width, height});
    return Result<int>::Ok((int)pages.size() - 1);
}

Result<int> TextureAtlas::AddRegion(std::string name, int page, int x, int y, int width, int height) {
    if (page < 0 || page >= (int)pages.size()) return Result<int>::Fail("region '" + name + "': no such page");
    const AtlasPage& p = pages[page];
    if (width <= 0 || height <= 0) return Result<int>::Fail("region '" + name + "' needs a positive width and height");
    if (x < 0 || y < 0 || x + width > p.width || y + height > p.height)
        return Result<int>::Fail("region '" + name + "' lies outside its " + std::to_string(p.width) + "x" +
                                 std::to_string(p.height) + " page '" + p.file + "'");
    if (regionByName.count(name)) return Result<int>::Fail("region '" + name + "' is defined twice");
    AtlasRegion r;
    r.name = name;
    r.page = page;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    // The v axis is flipped: on a page 256 high, y 64 and height 32 give v1 = 0.75 and v0 = 0.625.
    r.u0 = (float)x / p.width;
    r.u1 = (float)(x + width) / p.width;
    r.v1 = 1.0f - (float)y / p.height;
    r.v0 = 1.0f - (float)(y + height) / p.height;
    int index = (int)regions.size();
    regions.push_back(std::move(r));
    // name is moved only here, after its last other use.
    regionByName.emplace(std::move(name), index);
    return Result<int>::Ok(index);
}

const AtlasRegion* TextureAtlas::FindRegion(std::string_view name) const {
    auto it = regionByName.find(std::string(name));
    // The pointer leads into the regions vector, so a later AddRegion may invalidate it.
    return it == regionByName.end() ? nullptr : &regions[it->second];
}

} // namespace eng
