/*
 * Runs a skeleton and its animation state for a component, rebuilding both when the data asset
 * differs from the one they were built from. Calls that change tracks or pose go through Ready,
 * which builds on demand; a step advances the tracks, applies the pose and computes the world
 * transforms that BuildMesh turns into geometry. Track notices are forwarded from inside those
 * calls, so a handler can replace skeleton and state midway. A state replaced while still
 * delivering is parked in the retired list.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <typeindex>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Gives the path relative to the content root, in the form asset keys have. A file elsewhere,
// whose relative path starts with ".." or cannot be formed, keeps its path as given.
std::string KeyUnderContent(const fs::path& file) {
    std::error_code ec;
    fs::path rel = fs::relative(file, Resources::ContentRoot(), ec);
    if (ec || rel.empty() || *rel.begin() == "..") return file.generic_string();
    return rel.generic_string();
}

std::vector<TexturePtr> LoadPages(const SkeletonData& data, const LogContext* owner) {
    std::vector<TexturePtr> out;
    for (const AtlasPage& page : data.atlas.Pages()) {
        TexturePtr texture;
        std::error_code ec;
        if (page.path.empty() || !fs::is_regular_file(page.path, ec)) {
            Log::Error("Skeleton \"" + data.name + "\": atlas picture \"" + page.file + "\" is missing; its page draws untextured",
                       owner);
        } else {
            // The cast is unchecked and relies on the type index passed here naming the same type.
            texture = std::static_pointer_cast<const Texture>(
                Resources::LoadResolvedFile(std::type_index(typeid(Texture)), page.path, KeyUnderContent(page.path)));
            if (!texture)
                Log::Error("Skeleton \"" + data.name + "\": atlas picture \"" + page.file + "\" cannot be read; its page draws untextured",
                           owner);
            else if (texture->Width() != page.width || texture->Height() != page.height)
                Log::Warning("Skeleton \"" + data.name + "\": atlas picture \"" + page.file + "\" is " +
                                 std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + ", the file says " +
                                 std::to_string(page.width) + "x" + std::to_string(page.height),
                             owner);
        }
        // Pushed even when null, so that the list index stays equal to the atlas page index that
        // batches carry.
        out.push_back(std::move(texture));
    }
    return out;
}

} // namespace

SkeletonPlayer::~SkeletonPlayer() = default;

SkeletonDataPtr SkeletonPlayer::LoadDataAsset(std::string_view key) {
    std::optional<fs::path> file = Resources::Resolve(key);
    std::error_code ec;
    if (!file) return nullptr;  // Resolve said why
    if (!fs::is_regular_file(*file, ec)) {
        Log::Error("Skeleton \"" + std::string(key) + "\" is missing");
        return nullptr;
    }
    return std::static_pointer_cast<const SkeletonData>(
        Resources::LoadResolvedFile(std::type_index(typeid(SkeletonData)), *file, KeyUnderContent(*file)));
}

bool SkeletonPlayer::Initialize(bool overwrite) {
    // A build without data counts too: built is then true and builtData null, so later steps
    // return false here without warning again.
    if (!overwrite && built && builtData == skeletonData) return IsValid();
    FreeRetired();
    // A handler of this state's own notices may get here: keep it alive until
    // it has finished, and deaf, so its remaining notices reach nobody here.
    if (state && state->IsDelivering()) {
        state->RemoveListener(listenerId);
        retired.push_back(std::move(state));
    }
    state.reset();
    skeleton.reset();
    mesh.Clear();
    // Recorded before any notice or hook of the new build runs, so a handler that calls back into
    // Ready finds the build current and does not start another.
    built = true;
    builtData = skeletonData;
    if (!skeletonData) {
        pages.clear();
        pagesData = nullptr;
        Log::Warning("Skeleton component has no skeleton data", LogOwner());
        OnSkeletonChanged(false);
        return false;
    }
    // Pages follow the asset, not the build: an overwrite with the same data keeps them, including
    // those given to SetPageTextures.
    if (pagesData != skeletonData) {
        pages = LoadPages(*skeletonData, LogOwner());
        pagesData = skeletonData;
    }
    skeleton = std::make_unique<Skeleton>(skeletonData);
    state = std::make_unique<AnimationState>(skeletonData);
    Listen(*state);
    if (!initialSkinName.empty()) skeleton->SetSkin(initialSkinName);
    skeleton->SetSlotsToSetupPose();
    if (!startingAnimation.empty()) state->SetAnimation(0, startingAnimation, loop);
    // A handler of the notices just delivered may have rebuilt everything.
    if (state && skeleton) {
        state->Apply(*skeleton);
        skeleton->UpdateWorldTransform();
    }
    OnSkeletonChanged(false);
    return IsValid();
}

// Forwards the state's notices to the public events. Only one id is kept, so it belongs to the
// newest state, and Initialize must use it before replacing that state.
void SkeletonPlayer::Listen(AnimationState& s) {
    listenerId = s.AddListener([this](TrackEventType type, TrackEntry& entry, const SkeletonEvent* event) {
        switch (type) {
            case TrackEventType::Start: onStart.Raise(entry); break;
            case TrackEventType::Interrupt: onInterrupt.Raise(entry); break;
            case TrackEventType::Complete: onComplete.Raise(entry); break;
            case TrackEventType::End: onEnd.Raise(entry); break;
            case TrackEventType::Event:
                if (event) onEvent.Raise(entry, *event);
                break;
        }
    });
}

void SkeletonPlayer::FreeRetired() {
    // A delivering state still has its own code on the call stack, so it stays until a later call
    // finds it finished.
    std::erase_if(retired, [](const std::unique_ptr<AnimationState>& s) { return !s->IsDelivering(); });
}

// With null skeletonData this neither builds nor tears down: a skeleton from the former asset
// stays usable until the next Initialize.
bool SkeletonPlayer::Ready() {
    if (skeletonData && (!built || builtData != skeletonData)) Initialize(false);
    return IsValid();
}

Skeleton* SkeletonPlayer::GetSkeleton() {
    Ready();
    return skeleton.get();
}

AnimationState* SkeletonPlayer::GetAnimationState() {
    Ready();
    return state.get();
}

std::vector<std::string> SkeletonPlayer::AnimationNames() const {
    std::vector<std::string> names;
    if (!skeleton) return names;
    for (const Animation& a : skeleton->Data().animations) names.push_back(a.name);
    return names;
}

bool SkeletonPlayer::HasAnimation(const std::string& name) const {
    return skeleton && !name.empty() && skeleton->Data().FindAnimation(name) != nullptr;
}

void SkeletonPlayer::UpdateAnimation(float deltaTime) {
    FreeRetired();
    // Initialize rather than Ready, because it also drops the old skeleton when skeletonData has
    // become null.
    if (!Initialize(false)) return;
    // Handlers may rebuild the state: look both up again after each call.
    state->Update(deltaTime * std::max(timeScale, 0.0f));
    if (!state || !skeleton) return;
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
    OnSkeletonChanged(true);
}

const SkeletonMesh& SkeletonPlayer::BuildMesh() {
    if (skeleton) mesh.Build(*skeleton);
    else mesh.Clear();
    return mesh;
}

std::string SkeletonPlayer::AnimationName() const {
    if (!state) return startingAnimation;
    const TrackEntry* e = state->GetCurrent(0);
    return e ? e->AnimationName() : std::string();
}

// With an asset set but not yet built, Ready builds first, so startingAnimation begins before name
// replaces it. While valid, startingAnimation is left alone, and a later rebuild plays that one
// again.
void SkeletonPlayer::SetAnimationName(const std::string& name) {
    if (!Ready()) {
        startingAnimation = name;
        return;
    }
    if (name.empty()) state->ClearTrack(0);
    else state->SetAnimation(0, name, loop);
}

TrackEntry* SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loopIt) {
    return Ready() ? state->SetAnimation(track, name, loopIt) : nullptr;
}

TrackEntry* SkeletonPlayer::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
    return Ready() ? state->AddAnimation(track, name, loopIt, delay) : nullptr;
}

TrackEntry* SkeletonPlayer::GetCurrent(int track) const { return state ? state->GetCurrent(track) : nullptr; }

void SkeletonPlayer::ClearTrack(int track) {
    if (Ready()) state->ClearTrack(track);
}

void SkeletonPlayer::ClearTracks() {
    if (Ready()) state->ClearTracks();
}

float SkeletonPlayer::DefaultMix() const { return state ? state->DefaultMix() : 0.0f; }

void SkeletonPlayer::SetDefaultMix(float seconds) {
    if (Ready()) state->SetDefaultMix(seconds);
}

bool SkeletonPlayer::SetMix(const std::string& from, const std::string& to, float seconds) {
    return Ready() && state->SetMix(from, to, seconds);
}

bool SkeletonPlayer::SetSkin(const std::string& skinName) {
    if (!Ready() || !skeleton->SetSkin(skinName)) return false;
    // Stored only after success, so a rejected name does not reach later builds.
    initialSkinName = skinName;
    OnSkeletonChanged(false);
    return true;
}

std::string SkeletonPlayer::SkinName() const { return skeleton ? skeleton->SkinName() : initialSkinName; }

bool SkeletonPlayer::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    if (!Ready() || !skeleton->SetAttachment(slotName, attachmentName)) return false;
    OnSkeletonChanged(false);
    return true;
}

void SkeletonPlayer::SetToSetupPose() {
    if (!Ready()) return;
    skeleton->SetToSetupPose();
    // BuildMesh places vertices through the bones' world transforms, so these must follow the
    // reset pose before the hook runs.
    skeleton->UpdateWorldTransform();
    OnSkeletonChanged(false);
}

void SkeletonPlayer::SetSlotsToSetupPose() {
    if (!Ready()) return;
    skeleton->SetSlotsToSetupPose();
    OnSkeletonChanged(false);
}

Color SkeletonPlayer::GetColor() const { return skeleton ? skeleton->color : Color::White(); }

void SkeletonPlayer::SetColor(Color c) {
    if (!Ready()) return;
    // The tint lives on the skeleton object, so a rebuild does not carry it over.
    skeleton->color = c;
    OnSkeletonChanged(false);
}

void SkeletonPlayer::SetPageTextures(std::vector<TexturePtr> textures) {
    pages = std::move(textures);
    // Marks the pictures as belonging to the current asset, so a build does not reload them from
    // file. One picture for three pages is padded with two nulls; a longer list keeps its extras.
    pagesData = skeletonData;
    if (skeletonData) pages.resize(std::max(pages.size(), skeletonData->atlas.Pages().size()));
    OnSkeletonChanged(false);
}

} // namespace eng
