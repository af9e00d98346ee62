#pragma once
// AddressableAsset: the object that shows a streamed asset (a sprite renderer, or
// an object with a skeleton). Before its first frame, when isEnable, it makes a
// child "AddressableArea" at its position plus the bounds centre whose trigger
// box (bounds + 1 unit) loads the asset when the camera box enters and releases
// it the frame after it leaves. A skeleton object is switched off until then
// (its area moves under the parent so that it stays active).
// Loaded: the renderer gets the sprite and is enabled. Released: the renderer
// loses it and is disabled. loadComplete follows every completed load.

#include "game/core/BaseObject.h"
#include "game/level/IAddressableAsset.h"

#include "engine/scene/Event.h"

// The asset's bounds in the level data: centre offset and size, world units.
struct AddressableBounds {
    eng::Vector3 center{0};
    eng::Vector3 size{0};
};

class AddressableAsset : public BaseObject, public IAddressableAsset {
public:
    std::string assetPath;
    AddressableAssetType assetType = AddressableAssetType::None;
    AddressableBounds assetBounds;
    bool isEnable = false;
    eng::Event<AddressableAsset*> loadComplete;

    void LoadComplete(eng::SpritePtr target) override;
    void UnLoadComplete() override;
    std::string AssetPath() const override { return assetPath; }
    AddressableAssetType AssetType() const override { return assetType; }
    eng::Bounds AssetBounds() const override { return eng::Bounds(assetBounds.center, assetBounds.size); }

    void OnStart() override;
};
