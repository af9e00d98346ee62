#pragma once
// TipID: the tips shown by the tip box. A tip's text is the text table row
// whose id is the value in decimal; None means no tip.

#include "game/core/EnumTable.h"

// 54 members, in value order.
#define GK_TIP_ID_MEMBERS(X) \
    X(None, 0) \
    X(B2RollerCoaster1, 2001) \
    X(B2RollerCoaster2, 2002) \
    X(B2RollerCoaster3, 2003) \
    X(B2CarAd1, 2101) \
    X(B2BlueDoor, 2102) \
    X(B2SighDoor, 2103) \
    X(B0Bed1, 2201) \
    X(B0Sofa1, 2301) \
    X(B0Award1, 2401) \
    X(B0Clock1, 2501) \
    X(B3FerrisWheel1, 2601) \
    X(B3FerrisWheel2, 2602) \
    X(B3Pumpkin1, 2701) \
    X(B3Pumpkin2, 2702) \
    X(B3CarAd, 2801) \
    X(B3Man1, 2810) \
    X(B3Man2, 2811) \
    X(B3Man3, 2812) \
    X(B3Man4, 2813) \
    X(B0Map_Government, 2901) \
    X(B0Map_Electricity, 2902) \
    X(B0Map_Wood, 2903) \
    X(B0Map_Wharf, 2904) \
    X(B0Map_AmusementPark, 2905) \
    X(B0Map_Church, 2906) \
    X(G2Friend, 3001) \
    X(G2Daughter, 3101) \
    X(G2BrosWife, 3201) \
    X(G2OldSister, 3301) \
    X(G2LitlleSister, 3401) \
    X(G2Mother, 3501) \
    X(G2Neighbour, 3601) \
    X(G2Wife, 3701) \
    X(G2Teacher, 3801) \
    X(G2Colleague, 3901) \
    X(A0Sky, 4001) \
    X(A0Grass, 4101) \
    X(B0Photo1, 5001) \
    X(B0Photo2, 5101) \
    X(K1Robot1, 6101) \
    X(K1Robot2, 6102) \
    X(K1DanniBack, 6201) \
    X(k2Door, 6301) \
    X(K3DavidSleep1, 6401) \
    X(K3DavidSleep2, 6402) \
    X(K3DavidSleep3, 6403) \
    X(J2DadStars1, 6501) \
    X(J2DadStars2, 6502) \
    X(J2DadStars3, 6503) \
    X(C0WaveCutting1, 6601) \
    X(C0WaveCutting2, 6602) \
    X(C0WaveCutting3, 6603) \
    X(C0WaveCutting4, 6604)

GK_GAME_ENUM(TipID, GK_TIP_ID_MEMBERS);
