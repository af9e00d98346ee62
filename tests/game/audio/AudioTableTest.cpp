/*
 * Checks the sound ids and the CSV table that fills an audio system's two lists, clips and
 * parameters, with the id's value as the index. Text is parsed into a table, bad rows are logged
 * and skipped or given defaults, and a system naming a table in its scene data takes the lists
 * over from it. Most tests write small clips of their own, while the last reads the shipped
 * content. A clip named in a table has to exist before the table is parsed, or its entry stays
 * null.
 */
#include "game/audio/AudioTable.h"

#include "game/audio/AudioId.h"
#include "game/audio/AudioSystem.h"
#include "tests/game/audio/SoundFixture.h"

#include "engine/reflect/TypeInfo.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class AudioTableTest : public gktest::SoundTest {};

TEST(AudioIdTest, MembersKeepTheirValuesAndAreRegisteredByName) {
    // Values and spellings are both pinned because data depends on them: scene lists are indexed
    // by value and table rows look ids up by name. Inserting a member in the middle would move
    // later sounds to other clips, and respelling a name such as B0_DargMap_1 would break its
    // rows.
    struct Case {
        AudioId id;
        int value;
        const char* name;
    } cases[] = {{AudioId::None, -1, "None"},
                 {AudioId::Menu_Music, 0, "Menu_Music"},
                 {AudioId::A0_TypeWrite_1, 20, "A0_TypeWrite_1"},
                 {AudioId::UI_GameScene_ShowBtn, 23, "UI_GameScene_ShowBtn"},
                 {AudioId::UI_GameScene_HideBtn, 26, "UI_GameScene_HideBtn"},
                 {AudioId::UI_Window_PopBack, 40, "UI_Window_PopBack"},
                 {AudioId::B0_DargMap_1, 60, "B0_DargMap_1"},
                 {AudioId::B1_DoorHandle, 80, "B1_DoorHandle"},
                 {AudioId::F0_BrushDraging, 100, "F0_BrushDraging"},
                 {AudioId::I0_GameI0A_Unlock, 120, "I0_GameI0A_Unlock"},
                 {AudioId::B2_Rush, 140, "B2_Rush"},
                 {AudioId::UI_TipText, 147, "UI_TipText"},
                 {AudioId::MenuAnim_Music, 154, "MenuAnim_Music"},
                 {AudioId::Piano, 160, "Piano"},
                 {AudioId::rolling_can, 173, "rolling_can"}};
    for (const Case& c : cases) {
        EXPECT_EQ(EnumValue(c.id), c.value) << c.name;
        EXPECT_EQ(EnumName(c.id), c.name);
        int64_t v = 0;
        EXPECT_TRUE(EnumOf<AudioId>().ValueOf(c.name, v)) << c.name;
        EXPECT_EQ(v, c.value);
    }
    // None is -1 and rolling_can is 173, so a run without gaps has 175 members.
    EXPECT_EQ(EnumMembers<AudioId>().size(), 175u);
    EXPECT_EQ(EnumFromName<AudioId>("LevelW_Music"), AudioId::LevelW_Music);
    EXPECT_FALSE(EnumFromName<AudioId>("LevelZ_Music"));
    EXPECT_EQ(EnumValue(AudioFolder::Common), 5);
}

TEST_F(AudioTableTest, RowsFillBothListsByIdWithDefaultsForEmptyCells) {
    Clip("pad");
    Clip("click");
    // An id cell may hold a name or a number, such as 3, and isLoop accepts 1 as well as true.
    // Rows need not be in id order: the lists are as long as the highest id plus one, and ids
    // without a row keep a null clip and default parameters.
    auto table = AudioTable::Parse("id,folder,name,volume,pitch,isLoop\n"
                                   "UI_Common_ClickBtn,UI,click,,,0\n"
                                   "Menu_Music,Menu,pad,0.8,1.25,1\n"
                                   "3,LevelBGM,,0.5,1,true\n",
                                   "test");
    ASSERT_TRUE(table) << table.Error();
    ASSERT_EQ(table->audios.size(), 50u);  // UI_Common_ClickBtn is 49
    ASSERT_EQ(table->audioParams.size(), 50u);
    EXPECT_EQ(table->audios[0]->Name(), "pad");
    EXPECT_EQ(table->audios[49]->Name(), "click");
    EXPECT_EQ(table->audios[3], nullptr);  // a sound without a clip yet
    EXPECT_EQ(table->audios[1], nullptr);  // no row
    const AudioParam& music = table->audioParams[0];
    EXPECT_EQ(music.folder, AudioFolder::Menu);
    EXPECT_EQ(music.name, "pad");
    EXPECT_FLOAT_EQ(music.volume, 0.8f);
    EXPECT_FLOAT_EQ(music.pitch, 1.25f);
    EXPECT_TRUE(music.isLoop);
    const AudioParam& click = table->audioParams[49];
    EXPECT_FLOAT_EQ(click.volume, 1.0f);
    EXPECT_FLOAT_EQ(click.pitch, 1.0f);
    EXPECT_FALSE(click.isLoop);
    EXPECT_TRUE(table->audioParams[3].isLoop);
    // A row with an empty clip name is allowed, so row 3 must not warn.
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}

TEST_F(AudioTableTest, BadRowsAreReportedWithTheirRowAndGiveSafeDefaults) {
    Clip("click");
    // Columns are found by their header, so they may stand in another order and pitch may be
    // missing. Rows are numbered from 1 below the header.
    auto table = AudioTable::Parse("id,name,volume,isLoop,folder\n"
                                   "No_Such_Sound,click,1,0,UI\n"        // 1: skipped
                                   "None,click,1,0,UI\n"                 // 2: skipped
                                   "UI_TipText,click,loud,maybe,Attic\n"  // 3: defaults
                                   "UI_TipText,click,0.2,0,UI\n"         // 4: repeated, skipped
                                   "UI_Menu_Hit,missing,1,0,UI\n",       // 5: no clip
                                   "bad");
    // Bad rows do not make the parse fail; the table comes back with whatever could be read.
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.Contains("Audio table bad row 1 (No_Such_Sound): no such AudioId"));
    EXPECT_TRUE(log.Contains("row 2 (None)"));
    EXPECT_TRUE(log.Contains("row 3 (UI_TipText): volume \"loud\" is not a number"));
    EXPECT_TRUE(log.Contains("row 3 (UI_TipText): isLoop \"maybe\""));
    EXPECT_TRUE(log.Contains("row 3 (UI_TipText): folder \"Attic\""));
    EXPECT_TRUE(log.Contains("row 4 (UI_TipText): the id has a row already"));
    EXPECT_TRUE(log.Contains("row 5 (UI_Menu_Hit): the clip Sound/missing does not load"));
    const AudioParam& tip = table->audioParams[EnumValue(AudioId::UI_TipText)];
    // Row 3 came first and claimed the id, so the 0.2 of row 4 is ignored, and "loud" falls back
    // to 1. The unreadable cells do not cost the row its clip.
    EXPECT_FLOAT_EQ(tip.volume, 1.0f);
    EXPECT_FALSE(tip.isLoop);
    EXPECT_EQ(tip.folder, AudioFolder::None);
    EXPECT_NE(table->audios[EnumValue(AudioId::UI_TipText)], nullptr);
    EXPECT_EQ(table->audios[EnumValue(AudioId::UI_Menu_Hit)], nullptr);

    // Without an id column no row can be placed, so the whole parse fails, as does loading a table
    // that is not there.
    EXPECT_FALSE(AudioTable::Parse("sound,file\nMenu_Music,pad\n", "columns"));
    EXPECT_FALSE(AudioTable::Load("Sound/NoTable"));
}

TEST_F(AudioTableTest, TheSystemTakesItsListsFromTheNamedTableAndHoldsNoSamplesUntilAPlay) {
    Clip("click");
    // The scene names this file as Sound/Table: the resources folder and the .csv ending are left
    // out.
    WriteContent("resources/Sound/Table.csv", "id,name,volume\nUI_Common_ClickBtn,click,0.5\n");
    LoadScene(R"({"objects": [{"name": "Sound", "components": [{"type": "AudioSystem", "audioTable": "Sound/Table",
        "audios": ["resources/Sound/click.wav"]}]}]})");
    AudioSystem* s = AudioSystem::Instance();
    ASSERT_NE(s, nullptr);
    // The scene lists the click at index 0 and the table puts it at 49. A length of 50 with a null
    // at 0 shows that the lists are replaced, not merged.
    EXPECT_EQ(s->audios.size(), 50u);
    EXPECT_EQ(s->GetAudio(AudioId::Menu_Music), nullptr);  // the table replaced the scene's list
    auto click = s->GetAudio(AudioId::UI_Common_ClickBtn);
    ASSERT_NE(click, nullptr);
    // Filling the lists gives clip objects without their samples; those are loaded by the first
    // play.
    EXPECT_FALSE(Loaded(click));
    AudioSource* played = AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(Loaded(click));
    EXPECT_FLOAT_EQ(played->Volume(), 0.5f);
}

TEST_F(AudioTableTest, AMissingTableIsAnErrorAndTheScenesListsStay) {
    Clip("click");
    LoadScene(R"({"objects": [{"name": "Sound", "components": [{"type": "AudioSystem", "audioTable": "Sound/Gone",
        "audios": ["resources/Sound/click.wav"], "audioParams": [{"volume": 0.5}]}]}]})");
    EXPECT_TRUE(log.Contains("AudioSystem: no audio table Sound/Gone"));
    // The scene's own entry at index 0 still answers, so a wrong table name costs an error line
    // but not the sounds.
    ASSERT_NE(AudioSystem::GetAudioWith(AudioId::Menu_Music), nullptr);
    EXPECT_FLOAT_EQ(AudioSystem::Instance()->GetAudioParam(AudioId::Menu_Music)->volume, 0.5f);
}

// The shipped table and clips (content/resources/Sound) load whole.
class ShippedSoundTest : public gktest::SoundTest {
protected:
    // Changes the content root alone and keeps the rest of the sound fixture's configuration.
    WorldConfig Config() override {
        WorldConfig c = SoundTest::Config();
        c.contentRoot = (gktest::SourceDir() / "content").string();
        return c;
    }
};

TEST_F(ShippedSoundTest, EveryRowLoadsItsClipAndTheSoundsTheGamePlaysAreThere) {
    auto table = AudioTable::Load("Sound/AudioTable");
    ASSERT_TRUE(table) << table.Error();
    // Parsing reports bad rows in the log and still returns a table, so this count is what catches
    // a faulty row in the shipped file.
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    for (size_t i = 0; i < table->audioParams.size(); ++i) {
        // An empty name means an id without a row, or a row without a clip yet; neither has
        // anything to load.
        if (table->audioParams[i].name.empty()) continue;
        EXPECT_NE(table->audios[i], nullptr) << table->audioParams[i].name;
    }
    // The loop above looks at rows that exist and would not notice a deleted one, so these ids are
    // asked for by name. The length is asserted first because the list ends at the highest id in
    // the table.
    for (AudioId id : {AudioId::Menu_Music, AudioId::UI_Common_ClickBtn, AudioId::UI_MenuScene_ClickBtn,
                       AudioId::UI_GameScene_ShowBtn, AudioId::UI_GameScene_HideBtn}) {
        const auto i = static_cast<size_t>(EnumValue(id));
        ASSERT_LT(i, table->audios.size()) << EnumName(id);
        EXPECT_NE(table->audios[i], nullptr) << EnumName(id);
    }
    EXPECT_TRUE(table->audioParams[0].isLoop);  // the menu music loops
}

} // namespace
