#pragma once
// CaptureManager: the last screen picture the logic module captured. The photo
// windows read it; a new capture replaces it. Main thread only.

#include "engine/render/Texture.h"

#include <memory>

class CaptureManager {
public:
    CaptureManager() = delete;

    static const std::shared_ptr<const eng::Texture>& ActiveTexture() { return activeTexture; }
    static void AddTexture(std::shared_ptr<const eng::Texture> texture) { activeTexture = std::move(texture); }
    static void ResetForTests() { activeTexture = nullptr; }

private:
    static inline std::shared_ptr<const eng::Texture> activeTexture;
};
