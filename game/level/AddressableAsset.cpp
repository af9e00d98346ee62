/*
 * Sets up streaming for one visible object and applies the results to it. OnStart builds the
 * AddressableArea and hands it this component; the area later calls LoadComplete and
 * UnLoadComplete. Both choose by assetType between switching the whole object and filling its
 * sprite renderer. For the None and Scene types neither changes the object, though LoadComplete
 * still raises loadComplete.
 */
#include "game/level/AddressableAsset.h"

#include "game/level/AddressableArea.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

void AddressableAsset::OnStart() {
    BaseObject::OnStart();
    if (!isEnable) return;
    eng::SceneObject* self = GetObject();
    eng::SceneObject* areaObject = eng::SceneObject::Create("AddressableArea", self);
    // The centre is added as it stands, with no rotation or scale applied: an object at (10, 2)
    // with centre (1, 0.5) puts the area at (11, 2.5).
    areaObject->GetTransform()->SetPosition(self->GetTransform()->Position() + assetBounds.center);
    if (assetType == AddressableAssetType::SprellAnim && self->GetParent()) areaObject->SetParent(self->GetParent(), true);
    areaObject->AddComponent<AddressableArea>()->Init(this);
    // Comes last, once the area has been moved and initialised, because an area still below this
    // object would be switched off with it and could not bring it back.
    if (assetType == AddressableAssetType::SprellAnim && self->GetComponent<eng::SkeletonAnimation>()) self->SetActive(false);
}

void AddressableAsset::LoadComplete(eng::SpritePtr target) {
    eng::SceneObject* self = GetObject();
    if (assetType == AddressableAssetType::SprellAnim) {
        if (self->GetComponent<eng::SkeletonAnimation>()) self->SetActive(true);
    } else if (assetType == AddressableAssetType::SpriteRender) {
        if (eng::SpriteRenderer* r = self->GetComponent<eng::SpriteRenderer>()) {
            r->sprite = std::move(target);
            r->SetEnabled(true);
        }
    }
    // Raised after the object has changed, so a listener already finds the new sprite or the
    // active skeleton.
    loadComplete.Raise(this);
}

void AddressableAsset::UnLoadComplete() {
    eng::SceneObject* self = GetObject();
    if (assetType == AddressableAssetType::SprellAnim) {
        self->SetActive(false);
    } else if (assetType == AddressableAssetType::SpriteRender) {
        if (eng::SpriteRenderer* r = self->GetComponent<eng::SpriteRenderer>()) {
            // The area calls this before it releases its handle, so the renderer has let go of the
            // sprite by the time the unused sweep is requested.
            r->sprite = nullptr;
            r->ReleaseGeometry();
            r->SetEnabled(false);
        }
    }
}

ENG_REGISTER(AddressableAssetType) {
    eng::RegisterEnum<AddressableAssetType>("AddressableAssetType",
                                            {{"None", 0}, {"SpriteRender", 1}, {"SprellAnim", 2}, {"Scene", 3}});
}

ENG_REGISTER(AddressableBounds) {
    eng::Reg<AddressableBounds>("AddressableBounds")
        .Field("center", &AddressableBounds::center)
        .Field("size", &AddressableBounds::size);
}

ENG_REGISTER(AddressableAsset) {
    eng::Reg<AddressableAsset, BaseObject>("AddressableAsset")
        .Field("assetPath", &AddressableAsset::assetPath)
        .Field("assetType", &AddressableAsset::assetType)
        .Field("assetBounds", &AddressableAsset::assetBounds)
        .Field("isEnable", &AddressableAsset::isEnable);
}
