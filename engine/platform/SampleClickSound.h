#pragma once
// The engine sample's button sound: each click of `button` plays the clip of
// `source` once, over anything the source already plays, so quick clicks
// overlap instead of cutting each other off. Either reference left empty means
// the component of that type on the same object. In a scene file:
//   {"type": "SampleClickSound", "button": {"ref": 7}, "source": {"ref": 8}}
// The button's onClick is a plain event, so a scene cannot name a method for it;
// this is the smallest piece of code that wires one.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class AudioSource;
class Button;

class SampleClickSound : public Behaviour {
public:
    Ref<Button> button;
    Ref<AudioSource> source;

    // Clicks heard while enabled, since creation.
    int Clicks() const { return clicks; }
    // Plays the source's clip once; false (with a warning) when there is no source
    // or clip, or the source refuses to play (disabled, inactive).
    bool PlayClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    Button* TargetButton() const;

    Ref<Button> listening;  // the button whose onClick holds our handler
    int clicks = 0;
};

} // namespace eng
