#pragma once
// An 8-bit coverage picture on the pixel grid of a target (rows top first):
// 255 lets a drawn pixel through, 0 hides it, values between scale the drawn
// alpha. Sprite-shaped interface masks draw their graphic into one
// (Rasterizer::DrawToMask) and pass it to the draws of their children.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class AlphaMask {
public:
    AlphaMask() = default;
    AlphaMask(int width, int height, uint8_t fill = 0) { Resize(width, height, fill); }

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    uint8_t* Row(int y) { return values.data() + (size_t)y * width; }
    const uint8_t* Row(int y) const { return values.data() + (size_t)y * width; }
    // Unchecked; x in [0, Width()), y in [0, Height()) from the top.
    uint8_t& At(int x, int y) { return values[(size_t)y * width + x]; }
    uint8_t At(int x, int y) const { return values[(size_t)y * width + x]; }
    // Checked read; 0 outside.
    uint8_t AtOr(int x, int y) const;

    void Fill(uint8_t v);
    void Resize(int width, int height, uint8_t fill = 0);  // drops the old values
    // Nested masks: each value times other's (rounded); 0 where other has none.
    void MultiplyBy(const AlphaMask& other);
    // Hard edges: values above cutoff become 255, the rest 0.
    void Threshold(uint8_t cutoff);

    bool operator==(const AlphaMask& o) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
};

} // namespace eng
