#pragma once
// AddressableArea: the streaming box of one asset (layer "AddressableAsset").
//   idle --enter--> loading --completion--> loaded --exit--> release the frame
//   after (the delayed call "DelayUnload" at delay 0; an enter before it runs
//   cancels it, so enter/exit/enter in one frame loads once and keeps it).
// An exit while loading marks the release pending; it is scheduled when the load
// completes. A failed load still completes (the renderer comes on with no
// sprite) and logs "Addressable Load Fail:" + message + "==" + path. The area is
// the requester of its load, so a load it outlives is never delivered; the asset
// is checked before every call into it. Destroyed while loaded, it releases at once.
// A release asks for the frame's unused-asset sweep, so the decoded picture leaves
// the resource cache too.

#include "game/core/BaseObject.h"
#include "game/level/IAddressableAsset.h"

#include "engine/assets/AssetRequest.h"
#include "engine/physics/IPhysics2DHandler.h"

#include <memory>

class AddressableArea : public BaseObject, public eng::IPhysics2DHandler {
public:
    bool loaded = false;
    bool unloadPending = false;
    bool loading = false;

    // Remembers the asset (a component that implements IAddressableAsset), puts the
    // area on the layer "AddressableAsset" and, except for Scene, gives it its box.
    void Init(IAddressableAsset* asset);
    void DelayUnload();

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    void OnDestroy() override;

private:
    IAddressableAsset* Asset() const;
    void Complete(eng::SpritePtr result);
    void Unload();

    eng::Ref<eng::Object> assetOwner;  // the component behind `asset`
    IAddressableAsset* asset = nullptr;
    std::shared_ptr<eng::AssetHandle<eng::Sprite>> handle;
};
