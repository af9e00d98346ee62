/*
 * Switches one referenced interface text between two colours and touches nothing else on it; with
 * no text set, both calls do nothing. Both colours start white, so the states look alike until one
 * is changed.
 */
#include "game/ui/ButtonLabel.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/CanvasText.h"

void ButtonLabel::Normal() {
    if (eng::CanvasText* t = text.Get()) t->color = normalColor;
}

void ButtonLabel::Disable() {
    if (eng::CanvasText* t = text.Get()) t->color = disableColor;
}

ENG_REGISTER(ButtonLabel) {
    eng::Reg<ButtonLabel, eng::Behaviour>("ButtonLabel")
        .Field("text", &ButtonLabel::text)
        .Field("normalColor", &ButtonLabel::normalColor)
        .Field("disableColor", &ButtonLabel::disableColor)
        .Method("Normal", &ButtonLabel::Normal)
        .Method("Disable", &ButtonLabel::Disable)
        .Method("UpdateLabelState", &ButtonLabel::UpdateLabelState);
}
