#pragma once
// Config: the game's fixed constants: scene and level names, the level list,
// drag tuning and the chapters' level codes, first panels on the streamed strip
// and the panels at which their music begins.

#include <array>
#include <string_view>

class Config {
public:
    Config() = delete;

    // Level scenes are named LEVEL_PREFIX + level ("LevelWorld", "LevelMenu").
    static constexpr std::string_view LEVEL_PREFIX = "Level";
    static constexpr std::string_view FIRST_LEVEL = "World";  // the streamed strip a new game starts on
    static constexpr std::string_view gameWorld = "World";
    static constexpr std::string_view MENU_LEVEL = "Menu";
    static constexpr std::string_view WARNING_LEVEL = "Warning";  // the notice level
    static constexpr std::string_view ChapterName_Ending = "K7";

    static constexpr std::string_view version = "1.0.0";
    // Added to a collectible's id to give the text id of its introduction.
    static constexpr int IntroduceDialogDiff = 10000;
    static constexpr bool EnableStreamerWorld = true;
    static constexpr float bgmFadeTime = 4.0f;  // seconds of the music fade-in

    // Drag tuning.
    static constexpr float Finger_MinVelocity = 0.0f;
    static constexpr float Finger_MoveThreshold = 0.0f;
    static constexpr float Finger_DragMinDis = 0.0f;
    static constexpr float Finger_MaxVelocity_Normal = 20.0f;
    static constexpr float Finger_MaxVelocity_Acce = 40.0f;
    static constexpr float Finger_MinTweenSpeed_Normal = 20.0f;
    static constexpr float Finger_MinTweenSpeed_Acce = 20.0f;
    static constexpr float Finger_MoveRadio_Normal = 30.0f;
    static constexpr float Finger_MoveRadio_Acce = 20.0f;

    // Chapter level codes; the _2, _3, _4 and _10_1 entries are later parts of a chapter.
    static constexpr std::string_view Chapter_1 = "A0";
    static constexpr std::string_view Chapter_2 = "B0";
    static constexpr std::string_view Chapter_2_2 = "L0";
    static constexpr std::string_view Chapter_2_3 = "M0";
    static constexpr std::string_view Chapter_3 = "C0";
    static constexpr std::string_view Chapter_4 = "D0";
    static constexpr std::string_view Chapter_5 = "E0";
    static constexpr std::string_view Chapter_6 = "F0";
    static constexpr std::string_view Chapter_7 = "G0";
    static constexpr std::string_view Chapter_8 = "H0";
    static constexpr std::string_view Chapter_9 = "I0";
    static constexpr std::string_view Chapter_10 = "J0";
    static constexpr std::string_view Chapter_10_1 = "J0";
    static constexpr std::string_view Chapter_11 = "K0";
    static constexpr std::string_view Chapter_11_2 = "I0";
    static constexpr std::string_view Chapter_11_3 = "N0";
    static constexpr std::string_view Chapter_11_4 = "M0";
    static constexpr std::string_view Chapter_12 = "K7";

    // Index of each chapter's first panel on the streamed strip.
    static constexpr int Chapter_1_Id = 0;
    static constexpr int Chapter_2_Id = 7;
    static constexpr int Chapter_3_Id = 39;
    static constexpr int Chapter_4_Id = 44;
    static constexpr int Chapter_5_Id = 49;
    static constexpr int Chapter_6_Id = 51;
    static constexpr int Chapter_7_Id = 56;
    static constexpr int Chapter_8_Id = 66;
    static constexpr int Chapter_9_Id = 75;
    static constexpr int Chapter_10_Id = 81;
    static constexpr int Chapter_11_Id = 93;
    static constexpr int Chapter_12_Id = 0;

    // Panel index at which each part of a chapter's music begins.
    static constexpr int Chapter_1_Music_Id = 0;
    static constexpr int Chapter_2_Music_Id = 7;
    static constexpr int Chapter_2_2_Music_Id = 25;
    static constexpr int Chapter_2_3_Music_Id = 34;
    static constexpr int Chapter_2_4_Music_Id = 36;
    static constexpr int Chapter_3_Music_Id = 39;
    static constexpr int Chapter_4_Music_Id = 44;
    static constexpr int Chapter_5_Music_Id = 49;
    static constexpr int Chapter_6_Music_Id = 51;
    static constexpr int Chapter_7_Music_Id = 56;
    static constexpr int Chapter_8_Music_Id = 66;
    static constexpr int Chapter_9_Music_Id = 75;
    static constexpr int Chapter_10_Music_Id = 81;
    static constexpr int Chapter_10_1_Music_Id = 115;
    static constexpr int Chapter_11_Music_Id = 93;
    static constexpr int Chapter_11_2_Music_Id = 98;
    static constexpr int Chapter_11_3_Music_Id = 105;
    static constexpr int Chapter_11_4_Music_Id = 117;
    static constexpr int Chapter_12_Music_Id = 0;

    // Every level, in play order; saved progress keys are made from these names
    // and the next level is the one after the current here.
    static constexpr std::array<std::string_view, 32> Levels = {
        "A0", "B0", "B1", "B2", "B3", "B4", "B5", "C0", "D0", "E0", "F0",
        "G0", "G1", "G2", "H0", "H1", "I0", "I1", "I2", "J0", "J1", "J2",
        "K0", "K1", "K2", "K3", "K4", "K5", "K7", "Menu", "Warning", "World"};
};
