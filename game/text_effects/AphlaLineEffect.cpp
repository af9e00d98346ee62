/*
 * Uses the invisible label as the text source and a separate rich text as the typing surface. A
 * finished split starts the first line by itself, and later lines wait for ShowNextLine. That
 * method picks the line and handles the wrap, then hands the text to the TypeLine routine. canShow
 * ties the two together: TypeLine clears it while it works, and advances curLineCount only when
 * the line is done.
 */
#include "game/text_effects/AphlaLineEffect.h"

#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/LevelHooks.h"
#include "game/text_effects/WordTool.h"
#include "game/text_effects/WordTweens.h"
#include "game/ui/LocalizationLabel.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/WorldRichText.h"

using namespace eng;

void AphlaLineEffect::OnAwake() {
    BaseLineSplitEffect::OnAwake();
    // Zero duration hides the label at once, before its text can be seen; ShowAll reverses this.
    if (LocalizationLabel* l = mLocalLabel()) WordTweens::ColorTo(l->GetObject(), 0, WordTool::TRANSPARENCY_COLOR());
}

void AphlaLineEffect::OnSplitEndHandle() {
    BaseLineSplitEffect::OnSplitEndHandle();
    ShowNextLine();
}

void AphlaLineEffect::ShowNextLine() {
    if (!canShow || lineList.empty()) return;
    if (!showRichGlyph) {
        WordTool::LogMissing(this, "AphlaLineEffect", "showRichGlyph", loggedRich);
        return;
    }
    // Reached on the call after the last line. With two lines, the third accepted call wraps to 0,
    // runs the one-time finish steps and types the first line again.
    if (curLineCount < 0 || curLineCount >= (int)lineList.size()) {
        curLineCount = 0;
        if (!haveShowAll) {
            haveShowAll = true;
            if (canPassItem && !LevelHooks::OnceFinish(finishMission.Get()))
                WordTool::LogMissing(this, "AphlaLineEffect", "finishMission", loggedMission);
            if (TriggerObject* t = finishUnlockTrigger.Get()) t->TurnOn();
        }
    }
    if (GetObject()->ActiveInHierarchy()) StartCoroutine("ShowLine", TypeLine(lineList[(size_t)curLineCount]));
}

// The line is taken by value because the routine outlives the call, and a new split may replace
// lineList between its waits.
Routine AphlaLineEffect::TypeLine(std::string line) {
    canShow = false;
    const std::vector<std::string> chars = WordTool::Characters(line);
    if (WorldRichText* r = showRichGlyph.Get()) WordTweens::ColorTo(r->GetObject(), 0.5f, WordTool::TRANSPARENCY_COLOR());
    co_await WaitForSeconds{0.5f};
    if (TriggerObject* t = onShowingTrigger.Get()) t->TurnOn();
    // Fetched again after the wait, as the object may be gone by then; the typing loop does the
    // same on each tick.
    WorldRichText* r = showRichGlyph.Get();
    if (r) {
        WordTweens::ColorTo(r->GetObject(), 1, WordTool::OPACITY_COLOR());
        r->SetText(chars.empty() ? std::string() : chars[0]);
    }
    const int n = (int)chars.size();
    // Character 0 is already shown, so counting starts at 1. For three characters, ticks 1 and 2
    // append, tick 3 only waits and tick 4 ends the loop; an empty line ends on tick 1.
    for (int c = 1;; ++c) {
        co_await WaitForSeconds{0.1f};
        if (c < n) {
            if (WorldRichText* now = showRichGlyph.Get()) now->SetText(now->GetText() + chars[(size_t)c]);
        } else if (c > n) {
            break;
        }
    }
    if (TriggerObject* t = onShowingTrigger.Get()) t->TurnOff();
    canShow = true;
    ++curLineCount;
}

void AphlaLineEffect::ShowAll() {
    if (WorldRichText* r = showRichGlyph.Get()) r->GetObject()->SetActive(false);
    if (LocalizationLabel* l = mLocalLabel()) WordTweens::ColorTo(l->GetObject(), 0, WordTool::OPACITY_COLOR());
    if (BoxCollider2D* a = clickArea.Get()) a->SetEnabled(false);
    else WordTool::LogMissing(this, "AphlaLineEffect", "clickArea", loggedArea);
}

ENG_REGISTER(AphlaLineEffect) {
    eng::Reg<AphlaLineEffect, BaseLineSplitEffect>("AphlaLineEffect")
        .Field("showRichGlyph", &AphlaLineEffect::showRichGlyph)
        .Field("finishUnlockTrigger", &AphlaLineEffect::finishUnlockTrigger)
        .Field("canPassItem", &AphlaLineEffect::canPassItem)
        .Field("clickArea", &AphlaLineEffect::clickArea)
        .Field("finishMission", &AphlaLineEffect::finishMission)
        .Field("onShowingTrigger", &AphlaLineEffect::onShowingTrigger)
        .Method("ShowNextLine", &AphlaLineEffect::ShowNextLine)
        .Method("ShowAll", &AphlaLineEffect::ShowAll);
}
