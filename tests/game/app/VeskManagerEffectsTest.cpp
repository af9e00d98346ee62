// The camera-effect facade, the screen fades and the background music.

#include "AppTestSupport.h"

#include "game/audio/AudioSourceControll.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/TweenVolume.h"
#include "game/data/SerializeManager.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/BlurOptimized.h"
#include "game/effects/FeatureEffect.h"
#include "game/effects/FollowTarget.h"
#include "game/effects/Lumivex_Atmosphere_Rain_Pro.h"
#include "game/effects/Lumivex_Drawing_Manga_Flash.h"
#include "game/effects/Lumivex_Rain_RainFX.h"
#include "game/effects/Lumivex_TV_Old_Movie.h"
#include "game/effects/Lumivex_VHS_Tracking.h"
#include "game/effects/ShakeEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace eng;
using apptest::AppTest;

namespace {

// 8000 * 20 samples at 8000 a second make 20 seconds of a constant 0.1, longer than the waits in
// the tests, so a clip does not run out while its volume is watched.
std::shared_ptr<const AudioClip> Tone(const std::string& name) {
    return *AudioClip::FromSamples(name, 1, 8000, std::vector<float>(8000 * 20, 0.1f));
}

// Works on the started main scene's manager and compares what its calls do with the state of the
// components behind them. Values read straight after a call show what happens at once; values read
// after Step show what a fade or a running effect does over time, at 60 frames a second.
class Facade : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Screen::SetSize(108, 192);
        StartMainScene();
        RunStartup();
    }
    Camera& Cam() { return *Manager().Camera(); }
};

} // namespace

TEST_F(Facade, OldMovieBordersOpenCloseAndClamp) {
    Lumivex_TV_Old_Movie& film = *Manager().oldMovieEffect.Get();
    Manager().OpenOldMovieEffect();
    EXPECT_TRUE(film.IsEnabled());
    EXPECT_EQ(film.TopBorder, 1);
    EXPECT_EQ(film.BottomBorder, 0);
    // Borders are held to 0..1: 1.7 becomes 1 and -0.2 becomes 0. These equal the opened values,
    // so the 0.4 set next is what proves that closing resets the bottom border.
    Manager().SetOldMovieTopBorder(1.7f);
    Manager().SetOldMovieBottomBorder(-0.2f);
    EXPECT_EQ(film.TopBorder, 1);
    EXPECT_EQ(film.BottomBorder, 0);
    Manager().SetOldMovieBottomBorder(0.4f);
    Manager().CloseOldMovieEffect();
    EXPECT_EQ(film.TopBorder, 0);
    EXPECT_EQ(film.BottomBorder, 0);
    EXPECT_FALSE(film.IsEnabled());
}

TEST_F(Facade, CloseAllCamEffectLeavesAShakeRunningAndClosesTheRest) {
    Manager().OpenCamShakeEffect();
    Manager().OpenBlinkEffect();
    Manager().OpenCamBlurEffect();
    Manager().OpenCamMangaEffect();
    Cam().backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    SceneObject* target = SceneObject::Create("Target");
    Manager().OpenCamFollow(target);
    Step(3);
    Manager().CloseAllCamEffect();
    Step(3);
    EXPECT_TRUE(Manager().shakeEffect->IsShaking());
    // The shake shows in the camera's viewport rectangle, which differs from the full one while it
    // runs; closing the shake puts it back without waiting for a frame.
    EXPECT_NE(Cam().rect, Rect(0, 0, 1, 1));
    EXPECT_FALSE(Manager().blinkEffect->IsEnabled());
    EXPECT_FALSE(Manager().blurOptimizedEffect->isShow);
    EXPECT_FALSE(Manager().mangaEffect->IsEnabled());
    EXPECT_EQ(Cam().backgroundColor, Color::Black());
    EXPECT_FALSE(Manager().camFollow->IsEnabled());
    EXPECT_EQ(Manager().camFollow->target.Get(), nullptr);
    Manager().CloseCamShakeEffect();
    EXPECT_EQ(Cam().rect, Rect(0, 0, 1, 1));
}

TEST_F(Facade, BlinkAndCloseUpGoThroughTheirComponents) {
    Manager().SetBlinkEffect(1.5f);
    EXPECT_EQ(Manager().blinkEffect->time_, 1);
    Manager().InitBlinkEffect();
    EXPECT_EQ(Manager().blinkEffect->time_, 0);

    const float size = Cam().orthographicSize;
    const Vector3 pos = Cam().GetTransform()->Position();
    Manager().SetCamFeatureSize(2);
    // The size runs from the given 6 to the feature size 2: at 0.5 it is 6 + 0.5 * (2 - 6) = 4,
    // and at the clamped 1 it is 2, where an unclamped 3 would give -6.
    Manager().SetCamFeature(0.5f, 6, pos);
    EXPECT_FLOAT_EQ(Cam().orthographicSize, 4);
    Manager().SetCamFeature(3, 6, pos);  // clamped to 1
    EXPECT_FLOAT_EQ(Cam().orthographicSize, 2);
    // The original size is the one from before the close-up, and InitFeatureEffect returns to it;
    // the camera is moved below so that the position's return is tested too.
    EXPECT_FLOAT_EQ(Manager().GetCamOriginalSize(), size);
    EXPECT_EQ(Manager().GetCurMainCam(), &Cam());
    Cam().GetTransform()->SetPosition({1, 2, -10});
    Manager().InitFeatureEffect();
    EXPECT_FLOAT_EQ(Cam().orthographicSize, size);
    EXPECT_EQ(Cam().GetTransform()->Position(), pos);
}

TEST_F(Facade, ARainHiddenDuringItsFadeInLeavesAtOnceAndSwitchesItselfOff) {
    Lumivex_Atmosphere_Rain_Pro& rain = *Manager().rainEffect.Get();
    Manager().OpenCamRainEffect();
    EXPECT_TRUE(rain.IsEnabled());
    Step(20);
    EXPECT_GT(rain.Fade, 0);
    EXPECT_LT(rain.Fade, 1);
    Manager().CloseCamRainEffect();
    // Closing clears isShow but leaves the component enabled, because it still has to lower Fade
    // over the next frames; it disables itself once Fade is 0.
    EXPECT_FALSE(rain.isShow);
    EXPECT_TRUE(rain.IsEnabled());
    Step(200);
    EXPECT_EQ(rain.Fade, 0);
    EXPECT_FALSE(rain.IsEnabled());
}

TEST_F(Facade, FadingFiltersLandOnTheirShownValues) {
    Manager().OpenCamRainWindowEffect();
    Manager().OpenCamFlowerTVEffect();
    Step(200);
    EXPECT_FLOAT_EQ(Manager().rainWindowEffect->Fade, 0.3f);
    EXPECT_FLOAT_EQ(Manager().flowerTVEffect->Tracking, 0.2f);
    // the noise goes off at once although its strength still fades
    Manager().CloseCamFlowerTVEffect();
    EXPECT_FALSE(Manager().flowerTVEffect->IsEnabled());
}

TEST_F(Facade, WithoutItsComponentsEveryOperationDoesNothing) {
    SceneObject* bare = SceneObject::Create("Bare");
    bare->SetActive(false);
    // This second manager stays inactive and has none of its component references filled in, so
    // each call below has to cope with null.
    VeskManager* m = bare->AddComponent<VeskManager>();
    m->SetBlinkEffect(1);
    m->OpenBlinkEffect();
    m->CamDistortionEffect();
    m->OpenCamShakeEffect();
    m->OpenCamBlurEffect();
    m->SetCamFeature(1, 2, {0, 0, 0});
    m->SetCamFeatureTargetPos({1, 1});
    EXPECT_EQ(m->GetCamOriginalSize(), 0);
    EXPECT_EQ(m->GetCurMainCam(), nullptr);
    m->OpenOldMovieEffect();
    m->OpenBackColorEffect(Color::White(), 1);
    m->OpenCamFollow(bare);
    m->CloseAllCamEffect();
    m->ChangeBgm(AudioId::Menu_Music);
    EXPECT_EQ(m->GetCurBgmClipName(), "");
    EXPECT_FALSE(m->IsCameraFadeDark());
    bool done = false;
    m->DarkToLight(0.5f, Action([&] { done = true; }));
    EXPECT_TRUE(done);  // no fade: completes at once
}

TEST_F(Facade, ChangeBgmSwitchesTracksWithARiseAndLeavesTheSameTrackAlone) {
    AudioSystem& sounds = *AudioSystem::Instance();
    const int menu = (int)AudioId::Menu_Music, game = (int)AudioId::Game_Music;
    // The lists are indexed by the id's number, so two entries are enough only while both music
    // ids are below 2.
    sounds.audios.assign(2, nullptr);
    sounds.audioParams.assign(2, AudioParam{});
    sounds.audios[menu] = Tone("menu");
    sounds.audios[game] = Tone("game");
    sounds.audioParams[game].volume = 0.5f;
    sounds.audioParams[game].isLoop = true;
    SerializeManager::SetMusicVolume(0.8f);
    AudioSource& music = *Manager().bgmSource.Get();

    Manager().ChangeBgm(AudioId::Menu_Music);
    EXPECT_EQ(Manager().GetCurBgmClipName(), "menu");
    // 300 frames are 5 seconds, past the 4-second rise, so no running rise overwrites the 0.3 set
    // by hand.
    Step(300);
    music.SetVolume(0.3f);
    Manager().ChangeBgm(AudioId::Menu_Music);  // the same: not even the volume changes
    Step();
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);

    Manager().ChangeBgm(AudioId::None);
    EXPECT_EQ(VeskManager::BgmId(), AudioId::Menu_Music);

    Manager().ChangeBgm(AudioId::Game_Music);
    EXPECT_EQ(VeskManager::BgmId(), AudioId::Game_Music);
    EXPECT_EQ(Manager().GetCurBgmClipName(), "game");
    EXPECT_TRUE(music.Loop());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.Volume(), 0.05f);
    Step(120);  // 2 of the 4 seconds
    EXPECT_GT(music.Volume(), 0.1f);
    EXPECT_LT(music.Volume(), 0.39f);
    Step(130);
    // The rise ends at the music setting times the track's own volume, 0.8 * 0.5 = 0.4; 120 + 130
    // frames are just over the 4 seconds.
    EXPECT_NEAR(music.Volume(), 0.8f * 0.5f, 1e-4);

    // faded out, the same track stays silent
    Manager().StopBgm(1);
    Step(70);
    // The track's id still matches after StopBgm, so this call counts as no change and starts no
    // new rise.
    Manager().ChangeBgm(AudioId::Game_Music);
    Step(5);
    EXPECT_EQ(music.Volume(), 0);
}

TEST_F(Facade, LightToDarkStopsTheSoundsAtOnceAndCompletesAtDark) {
    AudioSystem& sounds = *AudioSystem::Instance();
    const int click = (int)AudioId::UI_Common_ClickBtn;
    sounds.audios.assign(click + 1, nullptr);
    sounds.audioParams.assign(click + 1, AudioParam{});
    sounds.audios[click] = Tone("click");
    AudioSource* playing = AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
    ASSERT_NE(playing, nullptr);
    bool dark = false;
    Manager().LightToDark(0.5f, Action([&] { dark = true; }));
    // No frame has passed: the sound's fade to 0 starts inside LightToDark, while the dark
    // callback waits for 0.5 s, 30 frames, which falls between the checks at 20 and 40.
    TweenVolume* fadeOut = playing->GetObject()->GetComponent<TweenVolume>();
    ASSERT_NE(fadeOut, nullptr);
    EXPECT_TRUE(fadeOut->IsEnabled());
    EXPECT_EQ(fadeOut->to, 0);
    Step(20);
    EXPECT_FALSE(dark);
    Step(20);
    EXPECT_TRUE(dark);
    EXPECT_TRUE(Manager().IsCameraFadeDark());
}

TEST_F(Facade, CamFollowKeepsThePresentDistance) {
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform()->SetPosition({0, 5, 0});
    Transform* cam = Cam().GetTransform();
    cam->SetPosition({0, 0, -10});
    Manager().OpenCamFollow(target);
    // The offset is camera minus target at the time of the call: (0, 0, -10) - (0, 5, 0). With the
    // target at 8 the camera settles at 8 - 5 = 3.
    EXPECT_EQ(Manager().camFollow->offset, Vector3(0, -5, -10));
    target->GetTransform()->SetPosition({0, 8, 0});
    Step(60);
    EXPECT_NEAR(cam->Position().y, 3, 1e-3);
    Manager().CloseCamFollow();
    // A follow still running would draw the camera towards 20 - 5 = 15.
    target->GetTransform()->SetPosition({0, 20, 0});
    Step(10);
    EXPECT_NEAR(cam->Position().y, 3, 1e-3);
}
