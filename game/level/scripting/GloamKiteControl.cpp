/*
 * Animates a word dropping into place. DropWord checks both references before it changes anything,
 * then reparents the word and starts a position and a rotation tween of equal length.
 */
#include "game/level/scripting/GloamKiteControl.h"

#include "game/level/scripting/LevelLog.h"
#include "game/tween/TweenPosition.h"
#include "game/tween/TweenRotation.h"

#include "engine/reflect/Reg.h"

void GloamKiteControl::DropWord() {
    eng::SceneObject* w = word.Get();
    eng::Transform* p = targetPoint.Get();
    if (!w || !p) {
        level::WarnOnce(warned, this, "GloamKiteControl", w ? "no targetPoint; the word stays" : "no word; nothing drops");
        return;
    }
    // Done before the tweens start, because their goals are local to this object; keeping the
    // world placement prevents a visible jump.
    w->GetTransform()->SetParent(GetTransform(), true);
    // The goal is local to targetPoint's own parent, so the word lands on the point when that
    // parent is this object too.
    TweenPosition::Begin(w, dropDuration, p->LocalPosition());
    TweenRotation::Begin(w, dropDuration, eng::VecMath::Identity());
}

ENG_REGISTER(GloamKiteControl) {
    eng::Reg<GloamKiteControl, BaseObject>("GloamKiteControl")
        .Field("word", &GloamKiteControl::word)
        .Field("targetPoint", &GloamKiteControl::targetPoint)
        .Field("dropDuration", &GloamKiteControl::dropDuration)
        .Method("DropWord", &GloamKiteControl::DropWord);
}
