#pragma once
// InterAnimControl: base of the scroll-progress animations. InterAnimReciver
// hands each one the progress 0..1 of its panel through SetProgressValue; the
// kinds apply it. Only the word-curve kind is here so far (InterBezierWordsAnim).
// The start hook runs InitAnim and the per-frame step UpdateAnim (both empty).

#include "game/core/BaseObject.h"

class InterAnimControl : public BaseObject {
public:
    virtual void InitAnim() {}
    virtual void UpdateAnim() {}
    virtual void SetProgressValue(float /*progress*/) {}

    void OnStart() override { InitAnim(); }
    void Update() override { UpdateAnim(); }
};
