// The camera-effect facade, the screen fades and the background music of the
// application manager. Every operation forwards to one component set in the
// main scene and does nothing when that component is missing.

#include "game/app/VeskManager.h"

#include "game/audio/AudioSourceControll.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/TweenVolume.h"
#include "game/app/LevelControlModule.h"
#include "game/data/Config.h"
#include "game/data/SerializeManager.h"
#include "game/effects/BackColorEffect.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/BlurOptimized.h"
#include "game/effects/CameraFade.h"
#include "game/effects/DistortionEffect.h"
#include "game/effects/FeatureEffect.h"
#include "game/effects/FollowTarget.h"
#include "game/effects/Lumivex_AAA_Blood_Hit.h"
#include "game/effects/Lumivex_Atmosphere_Rain_Pro.h"
#include "game/effects/Lumivex_Atmosphere_Rain_Pro_Landscape.h"
#include "game/effects/Lumivex_Distortion_Dream2.h"
#include "game/effects/Lumivex_Drawing_Manga_Flash.h"
#include "game/effects/Lumivex_Rain_RainFX.h"
#include "game/effects/Lumivex_TV_Artefact.h"
#include "game/effects/Lumivex_TV_Old_Movie.h"
#include "game/effects/Lumivex_VHS_Tracking.h"
#include "game/effects/ShakeEffect.h"
#include "game/ui/ViewInputMaskUI.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

// Runs the callable at once, on the caller's stack, and only when the reference still yields a
// component. Lambdas passed here may therefore capture parameters by reference. Nothing reports a
// missing component, so a caller that needs an answer or a fallback calls Get() itself, as the
// getters and fades below do.
template <class T, class F>
void With(const eng::Ref<T>& ref, F&& f) {
    if (T* t = ref.Get()) f(*t);
}

} // namespace

// ---- camera effects ----------------------------------------------------------------

void VeskManager::SetBlinkEffect(float value) {
    // The stored value stays within 0 to 1: an argument of 1.5 is kept as 1, and -0.2 as 0.
    With(blinkEffect, [&](BlinkEffect& e) { e.time_ = eng::Mathf::Clamp01(value); });
}
void VeskManager::OpenBlinkEffect() { With(blinkEffect, [](BlinkEffect& e) { e.OpenEffect(); }); }
void VeskManager::CloseBlinkEffect() { With(blinkEffect, [](BlinkEffect& e) { e.CloseEffect(); }); }
// Only rewinds the stored time. It neither opens nor closes the effect, so it can be called in
// either state.
void VeskManager::InitBlinkEffect() { With(blinkEffect, [](BlinkEffect& e) { e.time_ = 0; }); }

void VeskManager::CamDistortionEffect() { With(distortionEffect, [](DistortionEffect& e) { e.OpenEffect(); }); }

void VeskManager::OpenCamShakeEffect() { With(shakeEffect, [](ShakeEffect& e) { e.OpenEffect(); }); }
void VeskManager::CloseCamShakeEffect() { With(shakeEffect, [](ShakeEffect& e) { e.CloseEffect(); }); }

// Blur and input mask are opened as a pair, but each is looked up on its own: without a blur
// component the mask still opens. Whoever opens the blur must close it again through
// CloseCamBlurEffect, or the mask stays open as well.
void VeskManager::OpenCamBlurEffect() {
    With(blurOptimizedEffect, [](BlurOptimized& e) { e.OpenEffect(); });
    With(ViewInputMaskUI::instance, [](ViewInputMaskUI& m) { m.OpenInputMask(); });
}
void VeskManager::CloseCamBlurEffect() {
    With(blurOptimizedEffect, [](BlurOptimized& e) { e.CloseEffect(); });
    With(ViewInputMaskUI::instance, [](ViewInputMaskUI& m) { m.CloseInputMask(); });
}

void VeskManager::SetCamFeature(float interValue, float startCamSize, eng::Vector3 startCamPos) {
    With(featureEffect, [&](FeatureEffect& e) { e.SetCamFeature(interValue, startCamSize, startCamPos); });
}
void VeskManager::SetCamFeatureTargetPos(eng::Vector2 targetPos) {
    With(featureEffect, [&](FeatureEffect& e) { e.SetTargetCamPos(targetPos); });
}
void VeskManager::SetCamFeatureSize(float size) { With(featureEffect, [&](FeatureEffect& e) { e.SetTargetCamSize(size); }); }
// Returns 0 when there is no feature effect, so check the result before dividing by it or
// assigning it to a camera.
float VeskManager::GetCamOriginalSize() {
    FeatureEffect* e = featureEffect.Get();
    return e ? e->GetInitCamSize() : 0.0f;
}
// The fallback is the origin, which looks the same as a camera that really started there.
// GetCurMainCam returns null in the same situation and can tell the two apart.
eng::Vector3 VeskManager::GetCamOriginalPos() {
    FeatureEffect* e = featureEffect.Get();
    return e ? e->GetInitCamPos() : eng::Vector3(0, 0, 0);
}
eng::Camera* VeskManager::GetCurMainCam() {
    FeatureEffect* e = featureEffect.Get();
    return e ? e->CurMainCam() : nullptr;
}
void VeskManager::InitFeatureEffect() { With(featureEffect, [](FeatureEffect& e) { e.InitEffcet(); }); }

void VeskManager::OpenCamMangaEffect() { With(mangaEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamMangaEffect() { With(mangaEffect, [](auto& e) { e.SetShowEffect(false); }); }
void VeskManager::OpenCamArtefactEffect() { With(artefactEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamArtefactEffect() { With(artefactEffect, [](auto& e) { e.SetShowEffect(false); }); }

// Resets both borders on each opening, top to 1 and bottom to 0, so values left by the setters
// below do not carry over from an earlier showing.
void VeskManager::OpenOldMovieEffect() {
    With(oldMovieEffect, [](Lumivex_TV_Old_Movie& e) {
        e.SetShowEffect(true);
        e.SetTopBorder(1);
        e.SetBottomBorder(0);
    });
}
// Passes the value on as given, with no clamping here, and does not switch the effect on. Call it
// after OpenOldMovieEffect, which overwrites the border.
void VeskManager::SetOldMovieTopBorder(float value) { With(oldMovieEffect, [&](auto& e) { e.SetTopBorder(value); }); }
void VeskManager::SetOldMovieBottomBorder(float value) { With(oldMovieEffect, [&](auto& e) { e.SetBottomBorder(value); }); }
void VeskManager::CloseOldMovieEffect() {
    With(oldMovieEffect, [](Lumivex_TV_Old_Movie& e) {
        e.SetTopBorder(0);
        e.SetBottomBorder(0);
        e.SetShowEffect(false);
    });
}

void VeskManager::OpenCamRainEffect() { With(rainEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamRainEffect() { With(rainEffect, [](auto& e) { e.SetShowEffect(false); }); }
void VeskManager::OpenCamRainLandscapeEffect() { With(rainLanscapeEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamRainLandscapeEffect() { With(rainLanscapeEffect, [](auto& e) { e.SetShowEffect(false); }); }
void VeskManager::OpenCamFlowerTVEffect() { With(flowerTVEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamFlowerTVEffect() { With(flowerTVEffect, [](auto& e) { e.SetShowEffect(false); }); }
void VeskManager::OpenCamRainWindowEffect() { With(rainWindowEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamRainWindowEffect() { With(rainWindowEffect, [](auto& e) { e.SetShowEffect(false); }); }
void VeskManager::OpenCamWaveEffect() { With(waveEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseCamWaveEffect() { With(waveEffect, [](auto& e) { e.SetShowEffect(false); }); }
void VeskManager::OpenBloodEffect() { With(bloodEffect, [](auto& e) { e.SetShowEffect(true); }); }
void VeskManager::CloseBloodEffec() { With(bloodEffect, [](auto& e) { e.SetShowEffect(false); }); }

void VeskManager::OpenBackColorEffect(eng::Color targetColor, float duration) {
    With(backColorEffect, [&](BackColorEffect& e) { e.OpenColorEffec(targetColor, duration); });
}
void VeskManager::CloseBackColorEffect() { With(backColorEffect, [](BackColorEffect& e) { e.CloseColorEffect(); }); }
// The variant CloseAllCamEffect uses. CloseBackColorEffect goes through a separate call of the
// component.
void VeskManager::CloseBackColorImmediately() { With(backColorEffect, [](BackColorEffect& e) { e.CloseColorImmediately(); }); }

// A null target is accepted: the follower is enabled without one and its offset is left as it was.
void VeskManager::OpenCamFollow(eng::SceneObject* target) {
    With(camFollow, [&](FollowTarget& f) {
        f.SetEnabled(true);
        f.target = target;
        // Must come after the target is assigned, so that the offset is taken with the new target
        // in place and not the previous one.
        if (target) f.SetOffesetToCurOffset();
    });
}
void VeskManager::CloseCamFollow() {
    With(camFollow, [](FollowTarget& f) {
        f.target = nullptr;
        f.SetEnabled(false);
    });
}

// Resets the camera through the single close calls, so one missing component does not keep the
// others from closing. Closing the blur here also closes the input mask. Shake, distortion, the
// camera feature and the screen fade are not part of this reset and have to be ended by their own
// calls. A new effect that should end here needs its own line.
void VeskManager::CloseAllCamEffect() {
    CloseCamWaveEffect();
    CloseCamRainWindowEffect();
    CloseCamFlowerTVEffect();
    CloseCamRainEffect();
    CloseCamRainLandscapeEffect();
    CloseOldMovieEffect();
    CloseCamMangaEffect();
    CloseCamArtefactEffect();
    CloseBackColorImmediately();
    CloseBloodEffec();
    CloseCamBlurEffect();
    CloseBlinkEffect();
    CloseCamFollow();
}

// ---- screen fades ------------------------------------------------------------------

void VeskManager::DarkToLight(float time, Callback complete) {
    CameraFade* fade = camreaFade.Get();
    if (!fade) {
        // a fade that cannot run must still end, or whoever waits on it waits for good
        eng::Log::Warning("DarkToLight: no camera fade; completing at once", this);
        // Runs before DarkToLight returns, so the caller must have its own state ready before
        // asking for the fade. An empty callback is allowed and skipped.
        if (complete) complete();
        return;
    }
    // The callback is moved into the fade, so complete must not be used after this line.
    fade->DarkToLight(time, std::move(complete));
}

void VeskManager::LightToDark(float time, Callback complete) {
    // The music fade gets the same length as the picture and starts before the fade component is
    // looked up. The music is therefore told to stop even when the screen cannot go dark, and
    // before the callback can run.
    if (LevelControlModule* l = LevelControlModule::Instance()) l->StopBGM(time);
    CameraFade* fade = camreaFade.Get();
    if (!fade) {
        eng::Log::Warning("LightToDark: no camera fade; completing at once", this);
        if (complete) complete();
        return;
    }
    fade->LightToDark(time, std::move(complete));
}

void VeskManager::StopDarkEffect() {
    if (CameraFade* fade = camreaFade.Get()) fade->StopEffect();
}

// A missing fade counts as not dark, so false does not prove that a fade exists.
bool VeskManager::IsCameraFadeDark() const {
    CameraFade* fade = camreaFade.Get();
    return fade && fade->IsDark();
}

// ---- music -------------------------------------------------------------------------

void VeskManager::ChangeBgm(AudioId id) {
    eng::AudioSource* source = bgmSource.Get();
    // None does not stop the music: the current track and bgmId both stay as they are. Use StopBgm
    // for silence.
    if (id == AudioId::None || !source) return;
    // Recorded before the clip is compared or checked, so bgmId names the track last asked for,
    // even if that id has no clip or shares its clip with the one playing.
    bgmId = id;
    const AudioSystem::Clip clip = AudioSystem::GetAudioWith(id);
    AudioSystem* system = AudioSystem::Instance();
    const AudioParam* param = system ? system->GetAudioParam(id) : nullptr;
    // Compares clips, not ids. Two ids with one clip play on without a restart, and no pitch, loop
    // or volume of the new id is applied. Two null clips also end here.
    if (source->Clip() == clip) return;  // the same track goes on unchanged
    // Has to run while the source still holds the old clip, because SetClip below replaces it.
    if (source->Clip()) AudioSourceControll::Instance().CleanMemory(source, clip);
    source->SetClip(clip);
    // With no clip for the id, the source is left empty and nothing is played, so
    // GetCurBgmClipName then returns an empty string.
    if (!clip) return;
    // Stands in when there is no audio system or no parameter entry. It is a local of the whole
    // function so that the reference p stays valid to the end.
    const AudioParam defaults;
    const AudioParam& p = param ? *param : defaults;
    source->SetPitch(p.pitch);
    source->SetLoop(p.isLoop);
    // Starts almost silent before Play, so the new track is not heard at the volume the previous
    // one left behind.
    source->SetVolume(0.01f);
    // The target is the player's music volume times the track's own: 0.5 and 0.8 give 0.4. It is
    // worked out once here, so a setting changed later is not picked up by this call.
    TweenVolume::Begin(source->GetObject(), Config::bgmFadeTime, SerializeManager::MusicVolume() * p.volume);
    source->Play();
}

// Only fades the volume to 0. The clip and bgmId are not cleared here, so both can still name the
// faded track.
void VeskManager::StopBgm(float duration) {
    if (eng::AudioSource* source = bgmSource.Get()) TweenVolume::Begin(source->GetObject(), duration, 0);
}

void VeskManager::MuteBgm(bool mute) {
    if (eng::AudioSource* source = bgmSource.Get()) source->SetMute(mute);
}

std::string VeskManager::GetCurBgmClipName() const {
    eng::AudioSource* source = bgmSource.Get();
    if (!source || !source->Clip()) return {};
    return source->Clip()->Name();
}
