/*
 * Picks a level code by comparing the hero's rounded height with the strip's panel heights, then
 * moves the music to it in two delayed steps. UpdateCurChapterId writes curChapterId and
 * curLevelBGM; UpdateBGM compares the id with lastChapterId and schedules ChangeBgm. UpdateBGM
 * therefore works on whatever the last UpdateCurChapterId left behind and should follow it.
 */
#include "game/audio/BgmManager.h"

#include "game/audio/AppMusic.h"
#include "game/audio/AudioId.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/StripViews.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cmath>
#include <string_view>

using namespace eng;

namespace {

// Seconds. Serves both as fade length and as the delay before ChangeBgm, which keeps the two in
// step.
constexpr float kFadeTime = 4.0f;

struct Chapter {
    int item;
    std::string_view level;
};

// Tested in this order, the first match wins.
constexpr std::array<Chapter, 18> kChapters{{{117, "M0"}, {105, "N0"}, {98, "I0"}, {93, "K0"}, {115, "J0"}, {81, "J0"},
                                             {75, "I0"}, {66, "H0"}, {56, "G0"}, {51, "F0"}, {49, "E0"}, {44, "D0"},
                                             {39, "C0"}, {36, "L0"}, {34, "M0"}, {25, "L0"}, {7, "B0"}, {0, "A0"}}};

// Six decimal places, ties to the even neighbour (the default rounding mode).
double Round6(double v) { return std::nearbyint(v * 1e6) / 1e6; }

} // namespace

StripLayoutView* BgmManager::Layout() const {
    Component* c = wrapProperty.Get();
    // Nothing is cached, so each height query repeats this search and follows a change of
    // wrapProperty.
    if (!c) return nullptr;
    if (auto* v = dynamic_cast<StripLayoutView*>(c)) return v;
    for (const auto& other : c->GetObject()->Components())
        if (auto* v = dynamic_cast<StripLayoutView*>(other.get())) return v;
    return nullptr;
}

double BgmManager::HeroPos() {
    Transform* t = hero.Get();
    // Widened to double before the subtraction so that the small offset is not lost in float
    // precision: y = 0 gives -0.010679.
    return t ? Round6(double(t->Position().y) - offset) : 0.0;
}

float BgmManager::GetChapterStartY(int chapetrId) {
    StripLayoutView* layout = Layout();
    // 0 is also a possible height, so callers cannot tell a missing panel from one at 0;
    // UpdateCurChapterId checks the count first for that reason.
    if (!layout || chapetrId < 0 || chapetrId >= layout->GetItemCount()) return 0;
    return layout->GetItemPos(chapetrId).y;
}

double BgmManager::GetChapterStartYRound(int chapetrId) { return Round6(GetChapterStartY(chapetrId)); }

bool BgmManager::isPlayBGM(int chapetrId) { return HeroPos() <= GetChapterStartYRound(chapetrId); }

void BgmManager::UpdateCurChapterId() {
    StripLayoutView* layout = Layout();
    if (!layout || !hero) {
        Log::Warning("BgmManager: needs its hero and the strip layout (wrapProperty)", this);
        return;
    }
    const int count = layout->GetItemCount();
    for (const Chapter& c : kChapters) {
        // With 60 panels, the entries from 117 to 66 are all skipped and 56 (G0) is the first one
        // compared.
        if (c.item >= count || !isPlayBGM(c.item)) continue;
        curChapterId = c.item;
        curLevelBGM = std::string(c.level);
        return;
    }
}

std::string BgmManager::GetClipName(const std::string& level) {
    if (level.empty()) return {};
    // Just the letter counts: "M0" looks up "LevelM_Music".
    const auto id = EnumFromName<AudioId>("Level" + level.substr(0, 1) + "_Music");
    if (!id) return {};
    const auto clip = AudioSystem::GetAudioWith(*id);
    return clip ? clip->Name() : std::string();
}

void BgmManager::UpdateBGM() {
    // Both ids start at -1, so nothing happens until a chapter has been found.
    if (curChapterId == lastChapterId) return;
    lastChapterId = curChapterId;
    if (curLevelBGM.empty()) {
        AppMusic::StopBgm(kFadeTime);
        return;
    }
    // Different chapters can share a track: going from 81 to 115 stays on J0, so music already
    // playing that clip is not faded.
    if (GetClipName(curLevelBGM) == AppMusic::CurBgmClipName()) return;
    AppMusic::StopBgm(kFadeTime);
    // Drops a change still waiting, so two quick chapter changes lead to one ChangeBgm, 4 s after
    // the second.
    CancelInvoke("ChangeBgm");
    Invoke("ChangeBgm", kFadeTime);
}

// Reads curLevelBGM when the delay ends, so a chapter found during the fade decides the track.
void BgmManager::ChangeBgm() { AppMusic::ChangeLevelBgm(curLevelBGM); }

ENG_REGISTER(BgmManager) {
    eng::Reg<BgmManager, BaseObject>("BgmManager")
        .Field("wrapProperty", &BgmManager::wrapProperty)
        .Field("hero", &BgmManager::hero)
        .Field("curChapterId", &BgmManager::curChapterId)
        .Field("lastChapterId", &BgmManager::lastChapterId)
        .Field("curLevelBGM", &BgmManager::curLevelBGM)
        .Field("offset", &BgmManager::offset)
        .Method("UpdateCurChapterId", &BgmManager::UpdateCurChapterId)
        .Method("UpdateBGM", &BgmManager::UpdateBGM)
        .Method("ChangeBgm", &BgmManager::ChangeBgm)
        .Method("isPlayBGM", &BgmManager::isPlayBGM)
        .Method("GetChapterStartY", &BgmManager::GetChapterStartY)
        .Method("GetChapterStartYRound", &BgmManager::GetChapterStartYRound)
        .Method("HeroPos", &BgmManager::HeroPos)
        .Method("GetClipName", &BgmManager::GetClipName);
}
