/*
 * Defines the two sound enumerations from member lists, where each row gives a name and its
 * number. A list is a macro that takes another macro, X, and applies it to each row, so
 * enumerators and name table can come from one place and cannot drift apart. AudioId.cpp registers
 * both enumerations by these names, which makes the spelling of a member part of the data that
 * refers to it. Numbers matter as much: a new sound goes at the end with the next free value, 174,
 * because renumbering would point existing ids at other clips.
 */
#pragma once
// AudioId: every sound effect and music track of the game. The audio table, the
// triggers and the sound components name sounds by it; the value is the index
// into AudioSystem's clip and parameter lists. None (-1) is no sound.
// Prefixes: UI_ interface, Common_ shared, a level code (B1_) one level; names
// ending in "_Music" are music tracks, and a chapter's level music is found by
// its member name "Level" + letter + "_Music".
//
// AudioFolder: where a clip lives in the project; designer bookkeeping only.

#include "game/core/EnumTable.h"

// 175 members (None and 0..173), in value order.
#define GK_AUDIO_ID_MEMBERS(X) \
    X(None, -1) \
    X(Menu_Music, 0) \
    X(Game_Music, 1) \
    X(LevelA_Music, 2) \
    X(LevelB_Music, 3) \
    X(LevelC_Music, 4) \
    X(LevelD_Music, 5) \
    X(LevelE_Music, 6) \
    X(LevelF_Music, 7) \
    X(LevelG_Music, 8) \
    X(LevelH_Music, 9) \
    X(LevelI_Music, 10) \
    X(LevelJ_Music, 11) \
    X(LevelK_Music, 12) \
    X(A0_Grass, 13) \
    X(Common_FlipPaper, 14) \
    X(A0_Ink, 15) \
    X(A0_Table, 16) \
    X(A0_Street, 17) \
    X(A0_CD, 18) \
    X(A0_CDOpen, 19) \
    X(A0_TypeWrite_1, 20) \
    X(A0_CarBtn, 21) \
    X(A0_Prelude, 22) \
    X(UI_GameScene_ShowBtn, 23) \
    X(A0_TypeWrite_2, 24) \
    X(A0_TypeWrite_3, 25) \
    X(UI_GameScene_HideBtn, 26) \
    X(UI_GameScene_FishDrop, 27) \
    X(UI_GameScene_Key, 28) \
    X(UI_GameScene_BirdHead, 29) \
    X(UI_GameScene_Watch, 30) \
    X(UI_GameScene_Fastener, 31) \
    X(UI_GameScene_FishEye, 32) \
    X(UI_Capture_End, 33) \
    X(UI_OptionWindow_Btn, 34) \
    X(UI_OptionWindow_Slide, 35) \
    X(UI_Capture_Start, 36) \
    X(UI_Chapter_Btn, 37) \
    X(UI_UpHiden, 38) \
    X(UI_Window_PopUp, 39) \
    X(UI_Window_PopBack, 40) \
    X(Common_Clock_1, 41) \
    X(Common_Clock_2, 42) \
    X(UI_PhotoWindow_HandBtn, 43) \
    X(UI_PhotoWindow_BottleBreak, 44) \
    X(UI_PhotoWindow_ChoosePhotoBtn, 45) \
    X(UI_PhotoWindow_Water_1, 46) \
    X(UI_PhotoWindow_Water_2, 47) \
    X(UI_PhotoWindow_Water_3, 48) \
    X(UI_Common_ClickBtn, 49) \
    X(UI_MenuScene_ClickBtn, 50) \
    X(UI_IntroduceWindow_Show, 51) \
    X(UI_IntroduceWindow_Close, 52) \
    X(UI_MenuScene_CollectPop, 53) \
    X(UI_MenuScene_CollectBack, 54) \
    X(A0_CarGameSucceed, 55) \
    X(B0_PaperDrop, 56) \
    X(B0_DragWood_1, 57) \
    X(B0_DragWood_2, 58) \
    X(B0_DragWood_3, 59) \
    X(B0_DargMap_1, 60) \
    X(B0_PhotoFram, 61) \
    X(B0_DargMap_2, 62) \
    X(B0_DargMap_3, 63) \
    X(UI_DisplayWindow_Show, 64) \
    X(UI_DisplayWindow_Close, 65) \
    X(B0_Wind, 66) \
    X(B0_WordGravity, 67) \
    X(B0_WordSurface, 68) \
    X(B1_electricity, 69) \
    X(B1_Dida, 70) \
    X(B1_ChessMove, 71) \
    X(B1_ChessBtn, 72) \
    X(B1_CodeBtn, 73) \
    X(B1_CodeHandle, 74) \
    X(B1_OpenCodeCade, 75) \
    X(B1_Curtain_1, 76) \
    X(B1_Curtain_2, 77) \
    X(B1_ScrewRotate, 78) \
    X(B1_ScrewDrop, 79) \
    X(B1_DoorHandle, 80) \
    X(B1_DoorOpen, 81) \
    X(B3_Wind, 82) \
    X(Common_PenWrite, 83) \
    X(C0_Wave, 84) \
    X(Common_DialogPop, 85) \
    X(UI_ChooseWindow_Show, 86) \
    X(UI_ChooseWindow_Close, 87) \
    X(C0_Put, 88) \
    X(C0_Storyboard, 89) \
    X(D0_SlotMachine, 90) \
    X(Common_BtnAnswer_Correct, 91) \
    X(Common_BtnAnswer_Wrong, 92) \
    X(D0_Shredder, 93) \
    X(D0_PaperFlying, 94) \
    X(E0_Disappear, 95) \
    X(UI_ClickDialog_Show, 96) \
    X(UI_ClickDialog_Close, 97) \
    X(F0_PutPaper, 98) \
    X(F0_GameBean, 99) \
    X(F0_BrushDraging, 100) \
    X(G0_MathDraging, 101) \
    X(Common_Switcher, 102) \
    X(G0_PrintPic_Correct, 103) \
    X(G0_PrintPic_Wrong, 104) \
    X(G0_GameDragItem, 105) \
    X(H0_GameH0A_AddConnect, 106) \
    X(H0_GameH0A_ResetRope, 107) \
    X(H0_HeartBeat, 108) \
    X(G1_ClickMomHead, 109) \
    X(G1_ClickDadDrop, 110) \
    X(G1_ClickDadCollision, 111) \
    X(G1_DragMom, 112) \
    X(G1_GameG1A_Drag, 113) \
    X(G1_GameG1A_Drop, 114) \
    X(G1_GameG1A_Collision, 115) \
    X(G1_ClickDadHead, 116) \
    X(G1_GameG1A_CheckClock, 117) \
    X(I0_Snowstorm, 118) \
    X(I0_GameI0A_Rotate, 119) \
    X(I0_GameI0A_Unlock, 120) \
    X(I0_HandleEnd, 121) \
    X(Common_DragRollNext, 122) \
    X(Common_RollNumUnlock, 123) \
    X(J0_WordPop, 124) \
    X(Common_Rain, 125) \
    X(Common_Thunder, 126) \
    X(K0_AmusementPark, 127) \
    X(K1_Push, 128) \
    X(K1_DropWater, 129) \
    X(K1_Run, 130) \
    X(K2_OpenDoor, 131) \
    X(K3_ChooseDay, 132) \
    X(k3_Dish, 133) \
    X(k4_ZhiZhi, 134) \
    X(K4_Cry, 135) \
    X(K4_PickRobot, 136) \
    X(K4_PutRobot, 137) \
    X(K5_Car, 138) \
    X(B2_PushIronGate, 139) \
    X(B2_Rush, 140) \
    X(B2_DropWater, 141) \
    X(B2_UnderWater, 142) \
    X(B3_WaterSkiing, 143) \
    X(Common_RainAndThunder, 144) \
    X(B4_OpenBox, 145) \
    X(B4_LeafFall, 146) \
    X(UI_TipText, 147) \
    X(UI_Menu_Hit, 148) \
    X(UI_Menu_PaoSpawn, 149) \
    X(K3_RainWindow, 150) \
    X(LevelW_Music, 151) \
    X(J0_Aside_Piano_High, 152) \
    X(J0_Aside_Piano_Low, 153) \
    X(MenuAnim_Music, 154) \
    X(F0_PushDoor, 155) \
    X(J2_StarMusic, 156) \
    X(LevelL_Music, 157) \
    X(Rice_cooker, 158) \
    X(Summer_beach1, 159) \
    X(Piano, 160) \
    X(clock, 161) \
    X(LevelM_Music, 162) \
    X(storm_land, 163) \
    X(run_loop, 164) \
    X(xintiao_loop, 165) \
    X(terror_clock, 166) \
    X(LevelN_Music, 167) \
    X(LevelO_Music, 168) \
    X(LevelEndBGM_1, 169) \
    X(LevelEndBGM_2, 170) \
    X(B1C_slid, 171) \
    X(B1C_animation, 172) \
    X(rolling_can, 173)

// Do not compute a level track from its letter. LevelA_Music to LevelK_Music run from 2 to 12, but
// the same step for L gives 13, which is A0_Grass, while LevelL_Music is 157. Find it by member
// name instead. Spelling and case count too: k3_Dish and k4_ZhiZhi start in lower case next to
// K3_ChooseDay and K4_Cry. A zero value is Menu_Music, not silence, so an id that means no sound
// must be set to None explicitly.
GK_GAME_ENUM(AudioId, GK_AUDIO_ID_MEMBERS);

// Rows are joined by backslashes, so each row but the last needs one. Do not put a line comment on
// a continued row: lines are joined before comments are removed, and it would swallow the rows
// that follow. The same holds for the longer list above.
#define GK_AUDIO_FOLDER_MEMBERS(X) \
    X(None, 0) \
    X(UI, 1) \
    X(Scene, 2) \
    X(LevelBGM, 3) \
    X(Menu, 4) \
    X(Common, 5)

// None is 0 here but -1 in AudioId, so a zeroed folder means no folder while a zeroed id names a
// track. Keep the two apart when converting to or from integers.
GK_GAME_ENUM(AudioFolder, GK_AUDIO_FOLDER_MEMBERS);
