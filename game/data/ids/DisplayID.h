#pragma once
// DisplayID: the collectibles (keepsakes). The member name is the keepsake's
// key everywhere (saved flag, "Pic/" and "CollectIcon/" resources); the value
// is its name text's id, and the value + 10000 its introduction text's id.
// None stands for no keepsake and is never saved.

#include "game/core/EnumTable.h"

// 34 members, in value order.
#define GK_DISPLAY_ID_MEMBERS(X) \
    X(None, 0) \
    X(B2Paper1, 6001) \
    X(B2Paper2, 6002) \
    X(B2Paper3, 6003) \
    X(A0PineCone, 6004) \
    X(A0Cassette, 6005) \
    X(A0LakePhoto, 6006) \
    X(B0WarPhoto, 6007) \
    X(B0Tooth, 6008) \
    X(B1Stamp, 6009) \
    X(B1FieldGuide, 6010) \
    X(C0Starfish, 6011) \
    X(C0StrangeWood, 6012) \
    X(C0WoodCeltic, 6013) \
    X(C0WoodDruidism, 6014) \
    X(D0WoodstockPoster, 6015) \
    X(D0BohemiaHeadband, 6016) \
    X(D0HalfIncense, 6017) \
    X(D0EastBeads, 6018) \
    X(D0Lighter, 6019) \
    X(D0BallFern, 6020) \
    X(G1HeartMedicine, 6021) \
    X(G1Brooch, 6022) \
    X(G1Gum, 6023) \
    X(G1DongFangBook, 6024) \
    X(G1Eardrop, 6025) \
    X(G0RegressionClubPhoto, 6026) \
    X(G0Glass, 6027) \
    X(G1CrumpledpPhotos, 6028) \
    X(G1FathersGift, 6029) \
    X(I0ChairmanLetter, 6030) \
    X(J0PineBlock, 6031) \
    X(K0GameCoin, 6032) \
    X(B0PinePuppet, 6033)

GK_GAME_ENUM(DisplayID, GK_DISPLAY_ID_MEMBERS);
