/*
 * Ties a streamed panel's lifetime to the music and to asset clean-up. On start it hooks a music
 * change onto a receiver found in the panel's hierarchy; start and destruction both request an
 * asset sweep. Renaming and the memory check stand apart from that path.
 */
#include "game/level/StreamerParent.h"

#include "game/core/AppView.h"
#include "game/level/BaseEventReceiver.h"

#include "engine/assets/AssetStore.h"
#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Hierarchy order: the root's receivers, then each active child's subtree.
BaseEventReceiver* FirstEnabledReceiver(eng::SceneObject* o) {
    // Receivers on o itself come before those of its children, and a disabled one is passed over
    // without ending the search. An inactive child hides its whole subtree, but o's own active
    // state is not looked at.
    for (BaseEventReceiver* r : o->GetComponents<BaseEventReceiver>())
        if (r->IsEnabled()) return r;
    for (const auto& child : o->Children())
        if (child->ActiveSelf())
            if (BaseEventReceiver* r = FirstEnabledReceiver(child.get())) return r;
    return nullptr;
}

void AskForSweep() {
    if (eng::AssetStore* store = eng::AssetStore::Current()) store->RequestUnusedSweep();
}

} // namespace

bool StreamerParent::IsLowMemory() {
    const long long free = eng::Device::FreeMemoryBytes();
    return free >= 0 && free < LowMemoryBytes;  // unknown counts as enough
}

void StreamerParent::ReName() {
    eng::SceneObject* o = GetObject();
    const std::string name = o->GetName();
    std::vector<std::string> pieces;
    std::string cur;
    for (char ch : name) {
        if (ch == '-') {
            if (!cur.empty()) pieces.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) pieces.push_back(cur);
    // "Level-3-Item (2)" becomes "[Streamer]Item (2)". Empty pieces are dropped, so "Item-" yields
    // "Item"; a name made only of dashes has no pieces and is kept whole behind the prefix.
    o->SetName("[Streamer]" + (pieces.empty() ? name : pieces.back()));
}

void StreamerParent::OnStart() {
    BaseObject::OnStart();
    if (BaseEventReceiver* r = FirstEnabledReceiver(GetObject())) {
        // The callback captures a copy rather than this, so it stays valid if the component goes
        // first; a later change to audioId does not alter the music it switches to.
        const AudioId music = audioId;
        EventDelegate::Add(r->onEnterHandles,
                           EventDelegate(EventDelegate::Callback([music] { AppView::ChangeBgm((int)music); })));
    }
    AskForSweep();
}

void StreamerParent::OnDestroy() {
    BaseObject::OnDestroy();
    AskForSweep();
}

ENG_REGISTER(StreamerParent) {
    eng::Reg<StreamerParent, BaseObject>("StreamerParent")
        .Field("id", &StreamerParent::id)
        .Field("audioId", &StreamerParent::audioId)
        .Method("ReName", &StreamerParent::ReName);
}
