#pragma once
// What a streaming area asks of the object that shows its asset: the key, the
// kind, the bounds (centre offset from the object, size; world units) and the
// two completions. Implemented by components (AddressableAsset).

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <string>

enum class AddressableAssetType { None = 0, SpriteRender = 1, SprellAnim = 2, Scene = 3 };

class IAddressableAsset {
public:
    // The loaded sprite, or nullptr (a failed load, or a kind that loads nothing).
    virtual void LoadComplete(eng::SpritePtr target) = 0;
    virtual void UnLoadComplete() = 0;
    virtual std::string AssetPath() const = 0;
    virtual AddressableAssetType AssetType() const = 0;
    virtual eng::Bounds AssetBounds() const = 0;

protected:
    ~IAddressableAsset() = default;
};
