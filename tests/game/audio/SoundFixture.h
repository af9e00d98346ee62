#pragma once
// A headless world with an AudioSystem whose sounds are short WAV files written
// into the test's content folder, so that released samples really load again
// from disk.

#include "game/audio/AppMusic.h"
#include "game/audio/AudioSourceControll.h"
#include "game/audio/AudioSystem.h"
#include "game/data/SerializeManager.h"

#include "tests/support/EngineFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gktest {

// 16-bit mono PCM at 48000 Hz: a quiet 440 Hz tone.
inline std::string ToneWav(float seconds) {
    const int rate = 48000;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string b;
    auto u16 = [&](uint32_t v) { b.push_back(char(v & 0xFF)), b.push_back(char((v >> 8) & 0xFF)); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    b += "RIFF";
    u32(36 + frames * 2);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    b += "data";
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(std::lround(3000 * std::sin(i * 0.0576)))));
    return b;
}

class SoundTest : public EngineTest {
protected:
    static constexpr int kFramesPerSecond = 60;


    // content/resources/Sound/<name>.wav, loaded as a clip.
    std::shared_ptr<const eng::AudioClip> Clip(const std::string& name, float seconds = 0.25f) {
        WriteContent("resources/Sound/" + name + ".wav", ToneWav(seconds));
        auto clip = eng::Resources::Load<eng::AudioClip>("Sound/" + name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }

    // An AudioSystem on its own object "Sound", with empty lists.
    AudioSystem* MakeSystem() {
        system = eng::SceneObject::Create("Sound")->AddComponent<AudioSystem>();
        return system;
    }
    // Gives id a clip and parameters, growing both lists.
    void SetSound(AudioId id, std::shared_ptr<const eng::AudioClip> clip, float volume = 1, bool loop = false) {
        const auto i = static_cast<size_t>(EnumValue(id));
        if (system->audios.size() <= i) system->audios.resize(i + 1);
        if (system->audioParams.size() <= i) system->audioParams.resize(i + 1);
        system->audios[i] = std::move(clip);
        system->audioParams[i].volume = volume;
        system->audioParams[i].isLoop = loop;
    }

    static AudioSourceControll& Pool() { return AudioSourceControll::Instance(); }
    static std::vector<eng::AudioSource*> LivePool() {
        std::vector<eng::AudioSource*> out;
        if (!AudioSourceControll::IsInit()) return out;
        for (auto& s : Pool().audioSources)
            if (s) out.push_back(s.Get());
        return out;
    }
    static bool Loaded(const std::shared_ptr<const eng::AudioClip>& c) {
        return c->LoadState() == eng::AudioDataLoadState::Loaded;
    }
    // A source outside the pool, as the application manager's music source is.
    eng::AudioSource* MusicSource(std::shared_ptr<const eng::AudioClip> clip) {
        auto* s = eng::SceneObject::Create("Music")->AddComponent<eng::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetLoop(true);
        s->SetClip(std::move(clip));
        s->Play();
        return s;
    }

    AudioSystem* system = nullptr;
};

} // namespace gktest
