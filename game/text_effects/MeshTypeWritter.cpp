/*
 * Types a text into its component one character at a time. Init captures the text into initText
 * and textArry and empties the component; TypeWritting then starts the Typewriter coroutine, which
 * appends characters and at the end runs CheckPassItem and OnFirstFinishWrite. TurnOnHandle begins
 * typing, TurnOffHandle and OnDisable stop it, and WriteFinshImmediately jumps to the finished
 * state. A language change makes Update capture and type again.
 */
#include "game/text_effects/MeshTypeWritter.h"

#include "game/data/ConfigManager.h"
#include "game/text_effects/LevelHooks.h"
#include "game/text_effects/WordTool.h"
#include "game/tween/TweenColor.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/text/Utf8.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

using namespace eng;

namespace {
// TypeWritting starts the routine under one of these names and StopTyping stops it by name, so
// both must use the same constants.
constexpr const char* kMeshRoutine = "PlayTypewriter_text3d";
constexpr const char* kProRoutine = "PlayTypewriter_textPro";
} // namespace

WorldTextMesh* MeshTypeWritter::Text3d() { return TakeFromObject(text3d); }
WorldRichText* MeshTypeWritter::TextPro() { return TakeFromObject(textPro); }
TweenColor* MeshTypeWritter::ColorTween() { return TakeFromObject(textColorTween); }

std::string MeshTypeWritter::ComponentText() {
    if (WorldTextMesh* t = Text3d()) return t->GetText();
    if (WorldRichText* t = TextPro()) return t->GetText();
    return {};
}

void MeshTypeWritter::SetComponentText(const std::string& s) {
    if (WorldTextMesh* t = Text3d()) t->SetText(s);
    else if (WorldRichText* t = TextPro()) t->SetText(s);
}

// Uses the designed value only to tell zero from nonzero: 0 stays 0, while 0.25 becomes 0.1 or
// 0.04 by language.
float MeshTypeWritter::DelayFor(float designed, LanguageId id) {
    if (designed == 0) return 0;
    switch (id) {
    case LanguageId::Chinese:
    case LanguageId::Japanese:
    case LanguageId::ChineseTraditional:
    case LanguageId::Korean: return 0.1f;
    default: return 0.04f;
    }
}

void MeshTypeWritter::SetDelayBetweenSymbols() {
    // Overwrites the field with its own result; this can be repeated because a nonzero delay never
    // turns into 0.
    delayBetweenSymbols = DelayFor(delayBetweenSymbols, ConfigManager::GetCurLanguagId());
}

void MeshTypeWritter::OnEnable() {
    TriggerObject::OnEnable();
    SetDelayBetweenSymbols();
    ConfigManager::On_LanguageChanged.Add(ENG_BIND(OnLanguageChanged));
}

void MeshTypeWritter::OnDisable() {
    TriggerObject::OnDisable();
    ConfigManager::On_LanguageChanged.Remove(ENG_BIND(OnLanguageChanged));
    StopTyping();
}

void MeshTypeWritter::Init() {
    std::string text;
    if (WorldTextMesh* t = Text3d()) text = t->GetText();
    else if (WorldRichText* t = TextPro()) text = t->GetText();
    else {
        isInit = true;
        return;
    }
    if (text.empty()) return;
    initText = text;
    textArry = WordTool::Characters(text);
    SetComponentText("");
    isInit = true;
}

void MeshTypeWritter::Update() {
    if (isInit) return;
    Init();
    // only a captured text is typed: an empty component waits for its text
    if (isInit && isRefresh) {
        TypeWritting();
        isRefresh = false;
    }
}

void MeshTypeWritter::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!isInit) Init();
    if (isInit) TypeWritting();
}

void MeshTypeWritter::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    if (!isInit) Init();
    if (!Text3d() && !TextPro()) return;
    if (TweenColor* c = ColorTween()) c->PlayForward();
    EventDelegate::Execute(onStopTypeHandles);
    // The letters typed so far stay on the component; the next TypeWritting clears them.
    StopTyping();
}

void MeshTypeWritter::StopTyping() {
    StopCoroutine(kMeshRoutine);
    StopCoroutine(kProRoutine);
}

void MeshTypeWritter::TypeWritting() {
    if (TweenColor* c = ColorTween()) c->PlayReverse();
    // The 3D mesh wins when both components exist, as in ComponentText and SetComponentText.
    const bool mesh = Text3d() != nullptr;
    if (!mesh && !TextPro()) return;
    SetComponentText("");
    // Two routines at once would both append to the same component, so the old one is stopped
    // first.
    StopTyping();
    if (!GetObject()->ActiveInHierarchy()) return;
    StartCoroutine(mesh ? kMeshRoutine : kProRoutine, Typewriter(mesh));
}

Routine MeshTypeWritter::Typewriter(bool mesh) {
    // The copy lives in the coroutine frame, so an Init that refills textArry does not change the
    // list under a running routine.
    const std::vector<std::string> chars = textArry;
    const int n = (int)chars.size();
    visibleCharacterCount = 0;
    co_await NextFrame{};
    if (n > 0) SetComponentText(ComponentText() + chars[0]);
    co_await WaitForSeconds{delayBetweenSymbols};
    for (;;) {
        EventDelegate::Execute(onVisibleCharacter);
        ++visibleCharacterCount;
        if (visibleCharacterCount < n) SetComponentText(ComponentText() + chars[(size_t)visibleCharacterCount]);
        if (mesh) co_await NextFrame{};
        const int shown = Utf8::Length(ComponentText());
        // Ends by comparing the count with the text on show. For "abc", a is written before the
        // loop, passes 1 and 2 add b and c, pass 3 finds 3 < 3 false, and pass 4 finds 3 < 4, sets
        // the count back to 3 and finishes.
        if (shown < visibleCharacterCount) {
            visibleCharacterCount = shown;
            CheckPassItem();
            OnFirstFinishWrite();
            co_return;
        }
        co_await WaitForSeconds{delayBetweenSymbols};
    }
}

void MeshTypeWritter::CheckPassItem() {
    if (!canPassItem || havePassItem) return;
    int id = 0;
    if (!LevelHooks::PanelId(streamerParent.Get(), id)) {
        WordTool::LogMissing(this, "MeshTypeWritter", "streamerParent", loggedParent);
        return;
    }
    // Only the panel now due is passed; otherwise havePassItem stays false, so a later finish can
    // try again.
    if (id != LevelHooks::PassCount()) return;
    havePassItem = true;
    LevelHooks::PassItem(id);
}

void MeshTypeWritter::OnFirstFinishWrite() {
    TriggerObject* t = firstFinishWriteTrigger.Get();
    if (!t || haveTrigger) return;
    // OnLanguageChanged resets havePassItem but not haveTrigger, so a text typed again does not
    // turn the trigger on a second time.
    haveTrigger = true;
    t->TurnOn();
}

void MeshTypeWritter::WriteFinshImmediately() {
    Log::Info("initText");
    StopTyping();
    SetComponentText(initText);
    CheckPassItem();
    OnFirstFinishWrite();
}

void MeshTypeWritter::OnLanguageChanged() {
    StopAllCoroutines();
    // Lets the next Update capture the text again; isRefresh then starts the typing without a new
    // TurnOn.
    isInit = false;
    havePassItem = false;
    isRefresh = true;
    // canPassItem stays the designer's: a writer meant not to pass its panel never does
    SetDelayBetweenSymbols();
}

ENG_REGISTER(MeshTypeWritter) {
    eng::Reg<MeshTypeWritter, TriggerObject>("MeshTypeWritter")
        .Field("delayBetweenSymbols", &MeshTypeWritter::delayBetweenSymbols)
        .Field("canPassItem", &MeshTypeWritter::canPassItem)
        .Field("streamerParent", &MeshTypeWritter::streamerParent)
        .Field("firstFinishWriteTrigger", &MeshTypeWritter::firstFinishWriteTrigger)
        .Field("onVisibleCharacter", &MeshTypeWritter::onVisibleCharacter)
        .Field("onStopTypeHandles", &MeshTypeWritter::onStopTypeHandles)
        .Field("text3d", &MeshTypeWritter::text3d)
        .Field("textPro", &MeshTypeWritter::textPro)
        .Method("WriteFinshImmediately", &MeshTypeWritter::WriteFinshImmediately)
        .Method("TurnOnHandle", &MeshTypeWritter::TurnOnHandle)
        .Method("TurnOffHandle", &MeshTypeWritter::TurnOffHandle);
}
