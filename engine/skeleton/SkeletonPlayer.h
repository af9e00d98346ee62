#pragma once
// What the skeleton components share (SkeletonAnimation in the world,
// SkeletonGraphic on the canvas): the data asset, the posed Skeleton and the
// AnimationState it owns, the track calls, skins, attachments, colour, time
// scale and the notices. A mix-in beside the component's own base; the
// component supplies the step and the drawing.
//
// Life: Initialize builds the skeleton (initial skin, then startingAnimation
// on track 0 with `loop`) from skeletonData; until then, and while the asset
// is missing or broken, IsValid() is false and the calls below do nothing
// (return nullptr, false or 0). Each frame the skeleton system (OnAnimate, the
// animation phase between delayed calls and late steps) calls
// UpdateAnimation(Time::DeltaTime()) on enabled components: tracks advance by
// deltaTime x timeScale, the pose is applied and world transforms computed.
// Changing skeletonData is picked up at the next step (or Initialize).
//
// Notices (onStart ... onEvent) carry the entry of every track, raised after
// the entry's own callbacks, inside the call that caused them (usually the
// step). A handler may play, queue and clear animations, and may even call
// Initialize(true): the state that is delivering stays alive until the next
// step, so nothing is freed under it. A TrackEntry& is valid for the call only;
// keep its Id() to find it later.
//
// Units: skeleton units (the file's) map to the component's own space at
// pixelsPerUnit skeleton units per unit (world units, or canvas units at the
// canvas's referencePixelsPerUnit); the skeleton's origin sits at the
// object's origin (the rect's pivot on the canvas).

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Event.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonMesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LogContext;

class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer();

    // ---- designer fields ----
    SkeletonDataPtr skeletonData;     // asset key, e.g. "skeletons/sprout.json"
    std::string initialSkinName;      // "" : the default skin alone
    std::string startingAnimation;    // played on track 0 by Initialize; "" plays nothing
    bool loop = false;                // loop flag of startingAnimation and of AnimationName writes
    float timeScale = 1;              // speed of every track; 0 freezes, negative counts as 0
    float pixelsPerUnit = 100;        // skeleton units per unit of the component's space

    // ---- notices of every track ----
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

    // ---- set-up ----
    // A skeleton file by asset key (its path under the content root, e.g.
    // "skeletons/sprout.json"), through the resource cache; null with a log
    // line when it is missing or broken.
    static SkeletonDataPtr LoadDataAsset(std::string_view key);
    // Builds skeleton and state from skeletonData when not built yet or the
    // asset changed; with overwrite, always (tracks, mixes and pose start
    // afresh; listeners of the notices above stay). A null asset leaves the
    // component invalid, with a warning each time it is built so. Returns IsValid().
    bool Initialize(bool overwrite = false);
    // Whether skeleton and state are built (after Initialize or the first call below that needs them).
    bool IsValid() const { return skeleton != nullptr; }
    // Null while invalid. The calls below that need the skeleton build it first
    // when skeletonData was set or changed since. Pointers stay valid until the
    // next Initialize that rebuilds.
    Skeleton* GetSkeleton();
    AnimationState* GetAnimationState();
    // Names of the data's animations in file order; empty while invalid.
    std::vector<std::string> AnimationNames() const;
    bool HasAnimation(const std::string& name) const;

    // ---- stepping ----
    // Advances the tracks by deltaTime x timeScale seconds, applies them and
    // computes world transforms (builds first when needed).
    void UpdateAnimation(float deltaTime);
    // The geometry of the current pose in skeleton space (rebuilt by the call).
    const SkeletonMesh& BuildMesh();

    // ---- tracks ----
    // Track 0's current animation name, "" when empty (or invalid: startingAnimation).
    std::string AnimationName() const;
    // Plays name on track 0 with `loop` now ("" clears track 0); while invalid it
    // becomes startingAnimation.
    void SetAnimationName(const std::string& name);
    // As AnimationState (unknown names and tracks warn and return nullptr).
    TrackEntry* SetAnimation(int track, const std::string& name, bool loopIt);
    TrackEntry* AddAnimation(int track, const std::string& name, bool loopIt, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Seconds; 0 while invalid.
    float DefaultMix() const;
    void SetDefaultMix(float seconds);
    bool SetMix(const std::string& from, const std::string& to, float seconds);

    // ---- pose ----
    // Switches the skin (see Skeleton::SetSkin); on success it is also the
    // initial skin of later initialisations.
    bool SetSkin(const std::string& skinName);
    std::string SkinName() const;
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);
    void SetToSetupPose();
    void SetSlotsToSetupPose();
    // The skeleton's tint (multiplies every slot); white while invalid.
    Color GetColor() const;
    void SetColor(Color c);

    // ---- atlas pictures ----
    // One per atlas page, loaded by Initialize from the page's file (a picture
    // that cannot be read is logged and its page drawn untextured). Replace them
    // to draw with pictures made at run time; a shorter list leaves the rest untextured.
    const std::vector<TexturePtr>& PageTextures() const { return pages; }
    void SetPageTextures(std::vector<TexturePtr> textures);

protected:
    // The pose or the pictures changed: by the step (fromStep), or by a build,
    // a skin, attachment or colour change.
    virtual void OnSkeletonChanged(bool /*fromStep*/) {}
    // Names the component in log lines.
    virtual const LogContext* LogOwner() const = 0;

private:
    bool Ready();
    void Listen(AnimationState& s);
    void FreeRetired();

    int listenerId = 0;
    bool built = false;
    SkeletonDataPtr builtData;  // what skeleton and state were built from
    SkeletonDataPtr pagesData;  // what `pages` belong to
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    std::vector<TexturePtr> pages;
    SkeletonMesh mesh;  // what BuildMesh last built
    // States replaced from inside their own notices, freed once they are done.
    std::vector<std::unique_ptr<AnimationState>> retired;
};

} // namespace eng
