/*
 * Loads and releases one asset as colliders enter and leave the area's trigger. An enter starts
 * the load, Complete ends it for every asset type, and an exit goes through Unload, which either
 * marks the release pending or schedules DelayUnload. The flags loading and loaded carry the state
 * between these calls, and the methods here never leave both set.
 */
#include "game/level/AddressableArea.h"

#include "game/core/VeskTool.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reg.h"

// The raw interface pointer cannot tell whether its component still exists; the Ref to the same
// component can.
IAddressableAsset* AddressableArea::Asset() const { return assetOwner ? asset : nullptr; }

void AddressableArea::Init(IAddressableAsset* a) {
    asset = a;
    // Gives null when the asset is null or is not an eng::Object; Asset() then returns null and an
    // enter loads nothing.
    assetOwner = dynamic_cast<eng::Object*>(a);
    VeskTool::SetLayer(GetObject(), "AddressableAsset");
    if (!a || a->AssetType() == AddressableAssetType::Scene) return;
    auto* box = GetObject()->AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    const eng::Vector3 size = a->AssetBounds().size();
    // Bounds of 4 x 2 give a 5 x 3 box, half a unit more on each side, so loading starts a little
    // before the bounds themselves are reached.
    box->size = {size.x + 1, size.y + 1};
}

void AddressableArea::OnTriggerEnter2D(eng::Collider2D* /*other*/) {
    // Done before the early return, so coming back withdraws a release that is pending or
    // scheduled even though no new load starts.
    unloadPending = false;
    CancelInvoke("DelayUnload");
    if (loading || loaded) return;
    IAddressableAsset* a = Asset();
    if (!a) return;
    loaded = false;
    loading = true;
    if (a->AssetType() != AddressableAssetType::SpriteRender) {
        // Other types have no sprite to fetch, so they complete inside the enter call itself.
        Complete(nullptr);
        return;
    }
    const std::string path = a->AssetPath();
    handle = eng::Assets::Load<eng::Sprite>(path, this);
    eng::Ref<AddressableArea> self(this);
    handle->OnCompleted([self, path](eng::AssetRequest& r) {
        AddressableArea* area = self.Get();
        if (!area) return;
        auto& h = static_cast<eng::AssetHandle<eng::Sprite>&>(r);
        area->Complete(h.Succeeded() ? h.Result() : nullptr);
        if (!h.Succeeded()) eng::Log::Error("Addressable Load Fail:" + h.Error() + "==" + path, area);
    });
}

void AddressableArea::Complete(eng::SpritePtr result) {
    loading = false;
    // Set on a failed load too, so that a later exit still releases the handle.
    loaded = true;
    if (IAddressableAsset* a = Asset()) a->LoadComplete(std::move(result));
    if (unloadPending) {
        unloadPending = false;
        Unload();
    }
}

void AddressableArea::OnTriggerExit2D(eng::Collider2D* /*other*/) { Unload(); }

void AddressableArea::Unload() {
    if (loading) {
        unloadPending = true;
        return;
    }
    if (!loaded) return;
    // Repeated exits replace the scheduled call instead of adding another.
    CancelInvoke("DelayUnload");
    Invoke("DelayUnload", 0);
}

void AddressableArea::DelayUnload() {
    if (!loaded) return;
    loaded = false;
    if (IAddressableAsset* a = Asset()) a->UnLoadComplete();
    if (handle) {
        handle->Release();
        handle.reset();
    }
    // the resource cache still holds the decoded picture until the next sweep
    if (eng::AssetStore* store = eng::AssetStore::Current()) store->RequestUnusedSweep();
}

void AddressableArea::OnDestroy() {
    BaseObject::OnDestroy();
    if (loaded) DelayUnload();
    // DelayUnload has already cleared the handle if the area was loaded; this covers a load still
    // in progress.
    if (handle) {
        handle->Release();
        handle.reset();
    }
}

ENG_REGISTER(AddressableArea) {
    // Invoke and CancelInvoke refer to DelayUnload by this name, so the strings must stay the
    // same.
    eng::Reg<AddressableArea, BaseObject>("AddressableArea").Method("DelayUnload", &AddressableArea::DelayUnload);
}
