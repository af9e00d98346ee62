/*
 * Makes one text object per line once a split has ended, then tweens those objects in and out as
 * the trigger switches. splitWordList is the link: OnSplitEndHandle destroys the old objects and
 * refills it, and the two turn handlers walk it, passing over objects destroyed meanwhile. Turning
 * on before a split has ended therefore moves nothing.
 */
#include "game/text_effects/WordEntryEffect.h"

#include "game/core/VeskTool.h"
#include "game/text_effects/WordTweens.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

using namespace eng;

void WordEntryEffect::OnSplitEndHandle() {
    BaseLineSplitEffect::OnSplitEndHandle();
    for (const Ref<SceneObject>& w : splitWordList)
        if (SceneObject* o = w.Get()) Destroy(o);
    splitWordList.clear();
    // Without a template the list stays empty, so later turns have nothing to tween; the warning
    // is kept for texts that do have lines.
    if (!wordPrefab) {
        if (!lineList.empty()) WordTool::LogMissing(this, "WordEntryEffect", "wordPrefab", loggedPrefab);
        return;
    }
    Transform* parent = wordParent.Get();
    for (const std::string& line : lineList) {
        SceneObject* o = VeskTool::Instance(*wordPrefab, parent ? parent->GetObject() : nullptr);
        if (!o) break;
        o->GetTransform()->SetLocalPosition(Vector3(0));
        WordTool::SetText(o, line, fontSize);
        splitWordList.emplace_back(o);
        WordTweens::ColorTo(o, 0, WordTool::TRANSPARENCY_COLOR());
    }
}

void WordEntryEffect::TurnOnHandle() {
    BaseLineSplitEffect::TurnOnHandle();
    const Transform* parent = wordParent.Get();
    const Vector3 base = parent ? parent->LocalPosition() : Vector3(0);
    for (size_t i = 0; i < splitWordList.size(); ++i) {
        // The three draws come before the null test, so a destroyed line still uses up its share
        // and the lines after it get the same values as otherwise.
        const float s = Random::Range(1.0f, 3.0f);
        const Vector2 spot = Random::InsideUnitCircle() * 15.0f;
        const float t = Random::Range(3.0f, 5.0f);
        SceneObject* o = splitWordList[i].Get();
        if (!o) continue;
        const float delay = (float)i;
        WordTweens::ScaleTo(o, t, Vector3(s), delay);
        WordTweens::MoveTo(o, t, Vector3(base.x + spot.x, base.y + spot.y, 0), delay);
        WordTweens::ColorTo(o, t * 0.5f, WordTool::OPACITY_COLOR(), delay);
    }
}

void WordEntryEffect::TurnOffHandle() {
    BaseLineSplitEffect::TurnOffHandle();
    for (const Ref<SceneObject>& w : splitWordList) {
        SceneObject* o = w.Get();
        if (!o) continue;
        WordTweens::ScaleTo(o, 0.1f, Vector3(0));
        WordTweens::MoveTo(o, 0.1f, Vector3(0));
    }
}

ENG_REGISTER(WordEntryEffect) {
    eng::Reg<WordEntryEffect, BaseLineSplitEffect>("WordEntryEffect")
        .Field("wordPrefab", &WordEntryEffect::wordPrefab)
        .Field("fontSize", &WordEntryEffect::fontSize);
}
