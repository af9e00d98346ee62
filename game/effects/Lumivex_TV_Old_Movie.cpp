/*
 * Keeps each border strength in two fields that match after start and after a setter call; a
 * direct write to one leaves the other behind.
 */
#include "game/effects/Lumivex_TV_Old_Movie.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"

void Lumivex_TV_Old_Movie::SetTopBorder(float value) {
    // Both fields get the clamped value: 1.4 stores 1 and -0.2 stores 0.
    TopBorder = topBorderValue = eng::Mathf::Clamp01(value);
}

void Lumivex_TV_Old_Movie::SetBottomBorder(float value) {
    BottomBorder = bottomBorderValue = eng::Mathf::Clamp01(value);
}

void Lumivex_TV_Old_Movie::OnStart() {
    LumivexFilter::OnStart();
    // Copies the border values as they stand, without clamping.
    topBorderValue = TopBorder;
    bottomBorderValue = BottomBorder;
}

ENG_REGISTER(Lumivex_TV_Old_Movie) {
    eng::Reg<Lumivex_TV_Old_Movie, LumivexFilter>("Lumivex_TV_Old_Movie")
        .Field("Distortion", &Lumivex_TV_Old_Movie::Distortion)
        .Field("TopBorder", &Lumivex_TV_Old_Movie::TopBorder)
        .Field("BottomBorder", &Lumivex_TV_Old_Movie::BottomBorder)
        .Method("SetTopBorder", &Lumivex_TV_Old_Movie::SetTopBorder)
        .Method("SetBottomBorder", &Lumivex_TV_Old_Movie::SetBottomBorder);
}
