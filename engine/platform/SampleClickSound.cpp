/*
 * Subscribes to a button's click event while enabled and answers each click by counting it and
 * playing a clip. OnEnable picks the button and remembers it, and OnDisable unsubscribes from that
 * same one.
 */
#include "engine/platform/SampleClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace eng {

Button* SampleClickSound::TargetButton() const {
    if (Button* b = button.Get()) return b;
    return GetComponent<Button>();
}

void SampleClickSound::OnEnable() {
    Button* b = TargetButton();
    if (!b) {
        Log::Warning("SampleClickSound on '" + GetObject()->GetName() + "': no button to listen to", this);
        return;
    }
    b->onClick.Add(ENG_BIND(OnClick));
    // Kept apart from the public field, which may be pointed at another button before OnDisable
    // has to remove the handler.
    listening = b;
}

void SampleClickSound::OnDisable() {
    // A button destroyed first took its event with it: nothing to remove then.
    if (Button* b = listening.Get()) b->onClick.Remove(ENG_BIND(OnClick));
    listening = nullptr;
}

void SampleClickSound::OnClick() {
    // Counted before playing, so a click that makes no sound still counts.
    ++clicks;
    PlayClick();
}

bool SampleClickSound::PlayClick() {
    AudioSource* s = source.Get();
    if (!s) s = GetComponent<AudioSource>();
    if (!s || !s->Clip()) {
        Log::Warning("SampleClickSound on '" + GetObject()->GetName() + "': no sound source with a clip", this);
        return false;
    }
    // The clip is started first, so the playing state read next tells whether the source took it.
    s->PlayOneShot(s->Clip());
    return s->IsPlaying();
}

} // namespace eng

ENG_REGISTER(SampleClickSound) {
    using eng::SampleClickSound;
    eng::Reg<SampleClickSound, eng::Behaviour>("SampleClickSound")
        .Field("button", &SampleClickSound::button)
        .Field("source", &SampleClickSound::source)
        .Property("clicks", &SampleClickSound::Clicks)
        .Method("PlayClick", &SampleClickSound::PlayClick);
}
