#pragma once
// MeshTypeWritter: a trigger that types the text of the 3D text mesh (else the
// world rich text) on its own object one character at a time.
//
// States: not captured -> captured (the component's text kept in initText and
// the component emptied; an empty text is not captured, it is tried again each
// frame) -> typing (after turn-on, or the frame after a language change, on or
// off) -> finished. Turn-off stops typing where it is (the partial text stays)
// and runs onStopTypeHandles; turn-on retypes from the first character. Only a
// captured text is ever typed.
//
// Typing: the first character one frame after the start, then one more every
// delayBetweenSymbols seconds (0.1 s in Chinese, Japanese, traditional Chinese
// and Korean, 0.04 s otherwise; 0 stays 0). The 3D-text-mesh routine waits one
// frame more per step. The finish comes 2 steps after the last character, with
// onVisibleCharacter run n + 1 times: then the panel of streamerParent is
// passed when canPassItem and it is the one due (once until the next language
// change), and firstFinishWriteTrigger is turned on (once in the writer's life).
// A language change keeps the designer's canPassItem.

#include "game/core/EventDelegate.h"
#include "game/data/ids/LanguageId.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class WorldRichText;
class WorldTextMesh;
} // namespace eng
class TweenColor;

class MeshTypeWritter : public TriggerObject {
public:
    float delayBetweenSymbols = 0.1f;
    bool canPassItem = false;
    eng::Ref<eng::Behaviour> streamerParent;  // the panel root (a StreamerParent)
    eng::Ref<TriggerObject> firstFinishWriteTrigger;
    EventDelegate::List onVisibleCharacter;
    EventDelegate::List onStopTypeHandles;

    eng::Ref<eng::WorldTextMesh> text3d;
    eng::Ref<eng::WorldRichText> textPro;
    eng::Ref<TweenColor> textColorTween;

    int visibleCharacterCount = 0;
    std::vector<std::string> textArry;  // the captured characters
    bool havePassItem = false;
    bool haveTrigger = false;
    bool isInit = false;
    std::string initText;
    bool isRefresh = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;

    // Shows the whole captured text at once and finishes.
    void WriteFinshImmediately();
    // Captures the component's text (see above).
    void Init();
    // Restarts typing of the captured text.
    void TypeWritting();
    void SetDelayBetweenSymbols();
    void CheckPassItem();
    void OnFirstFinishWrite();
    void OnLanguageChanged();

    // The typing delay of a language for a designer's value.
    static float DelayFor(float designed, LanguageId id);

private:
    eng::Routine Typewriter(bool mesh);
    void StopTyping();
    eng::WorldTextMesh* Text3d();
    eng::WorldRichText* TextPro();
    TweenColor* ColorTween();
    std::string ComponentText();
    void SetComponentText(const std::string& s);
    bool loggedParent = false;
};
