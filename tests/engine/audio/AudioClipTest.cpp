/*
 * Tests audio clips made from WAV files, from a reader function, from bytes in memory and from
 * plain samples. A clip keeps its facts, such as channels, rate and length, while its sample data
 * can be unloaded and loaded again. Reloading goes back to the clip's source, unless someone still
 * holds the old buffer, which is then taken back as it is. The tests change or remove the source
 * between unload and load to see which of these happens.
 */
#include "engine/audio/AudioClip.h"

#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace eng {
namespace {

using test::LogRecorder;
using test::SimpleWav;
using test::WavFormat;

namespace fs = std::filesystem;

// Names its folder after the running test, so tests of this fixture do not see each other's files.
class AudioClipFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gk_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before its path is returned.
    std::string Write(const std::string& file, const std::vector<uint8_t>& bytes) {
        const fs::path p = dir_ / file;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return p.string();
    }

    fs::path dir_;
};

TEST_F(AudioClipFile, LoadsFactsAndSamplesFromAFile) {
    // 44100 frames of two channels are 88200 samples, which at 44100 Hz last exactly one second.
    const std::string path = Write("Door_Open.wav", SimpleWav({1, 2, 44100, 16, false}, std::vector<double>(44100 * 2, 0.5)));
    auto clip = AudioClip::LoadWavFile(path);
    ASSERT_TRUE(clip) << clip.Error();
    // The first star opens the result, the second the pointer to the clip, hence the check for
    // success above.
    const AudioClip& c = **clip;
    EXPECT_EQ(c.Name(), "Door_Open");
    EXPECT_EQ(c.Origin(), path);
    EXPECT_EQ(c.Channels(), 2);
    EXPECT_EQ(c.Frequency(), 44100);
    EXPECT_EQ(c.FrameCount(), 44100);
    EXPECT_FLOAT_EQ(c.Length(), 1.0f);
    EXPECT_EQ(c.LoadState(), AudioDataLoadState::Loaded);
    auto data = c.AcquireSampleData();
    ASSERT_TRUE(data);
    // The buffer holds the samples of both channels, so its size is twice the frame count.
    EXPECT_EQ(data->size(), 88200u);
    EXPECT_FLOAT_EQ((*data)[1], 0.5f);
}

TEST_F(AudioClipFile, RefusesMissingAndTruncatedFiles) {
    auto missing = AudioClip::LoadWavFile((dir_ / "nope.wav").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("nope.wav: cannot open"), std::string::npos) << missing.Error();

    auto bytes = SimpleWav({1, 1, 48000, 16, false}, std::vector<double>(100, 0.1));
    // A hundred mono samples of 16 bits take 200 bytes. With 51 bytes gone, the file ends before
    // the length it states, and the odd number also cuts a sample in half.
    bytes.resize(bytes.size() - 51);
    auto truncated = AudioClip::LoadWavFile(Write("cut.wav", bytes));
    ASSERT_FALSE(truncated);
    EXPECT_NE(truncated.Error().find("cut.wav: truncated"), std::string::npos) << truncated.Error();
}

TEST_F(AudioClipFile, UnloadThenLoadReadsTheFileAgain) {
    const std::string path = Write("a.wav", SimpleWav({1, 1, 48000, 16, false}, {0.25, 0.5}));
    auto clip = *AudioClip::LoadWavFile(path);
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_FALSE(clip->UnloadAudioData());  // nothing left to drop
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Unloaded);

    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
    // 0.25 and 0.5 are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(*clip->AcquireSampleData(), (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(AudioClipFile, AFailedReloadIsLoggedAndRetriedLater) {
    const auto bytes = SimpleWav({1, 1, 48000, 16, false}, {0.25, 0.5});
    const std::string path = Write("b.wav", bytes);
    auto clip = *AudioClip::LoadWavFile(path);
    // No one holds the buffer, so the loads below have to go back to the file.
    clip->UnloadAudioData();

    fs::remove(path);
    {
        // Each recorder lives in its own block, so the second check cannot be met by a message
        // from the first failure.
        LogRecorder log;
        EXPECT_FALSE(clip->LoadAudioData());
        EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Failed);
        EXPECT_TRUE(log.Has(LogType::Error, "AudioClip 'b': cannot load samples from " + path));
    }
    // The same name with other contents is not the clip the game holds facts about.
    Write("b.wav", SimpleWav({1, 2, 48000, 16, false}, {0.25, 0.5}));
    {
        // The file now has two channels where the clip was made with one. Accepting it would make
        // the clip's channel and frame counts wrong.
        LogRecorder log;
        EXPECT_FALSE(clip->LoadAudioData());
        EXPECT_TRUE(log.Has(LogType::Error, "changed since the clip was made"));
    }
    Write("b.wav", bytes);
    // With the original bytes back the load succeeds, so the Failed state does not stick.
    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
}

TEST(AudioClip, AHeldBufferOutlivesUnloadAndIsTakenBackWithoutDecoding) {
    int reads = 0;
    const auto bytes = SimpleWav({1, 1, 48000, 16, false}, {0.5});
    // The reader counts its calls. It refers to reads and bytes, which are declared before the
    // clip and so outlive it.
    auto clip = *AudioClip::FromWavReader("counted", "test reader", [&] {
        ++reads;
        return Result<std::vector<uint8_t>>::Ok(bytes);
    });
    // Making the clip reads the source once, to get its facts and first samples.
    EXPECT_EQ(reads, 1);

    auto held = clip->AcquireSampleData();
    clip->UnloadAudioData();
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Unloaded);
    EXPECT_FLOAT_EQ((*held)[0], 0.5f);  // whoever holds the buffer keeps it

    // Compares pointers: the clip finds the buffer that held still keeps alive and returns that
    // one, so the read count stays at 1.
    EXPECT_EQ(clip->AcquireSampleData(), held);
    EXPECT_EQ(reads, 1);

    clip->UnloadAudioData();
    // Drops the last holder, so the buffer is really gone and the next load must read again.
    held.reset();
    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(reads, 2);
}

TEST(AudioClip, FromBytesAndFromSamples) {
    auto fromBytes = AudioClip::FromWavBytes("click", SimpleWav({1, 1, 8000, 16, false}, {0.5, 0.5}));
    ASSERT_TRUE(fromBytes) << fromBytes.Error();
    EXPECT_EQ((*fromBytes)->Origin(), "memory");
    (*fromBytes)->UnloadAudioData();
    // A clip made from bytes can be reloaded too, though it has no file to go back to.
    EXPECT_TRUE((*fromBytes)->LoadAudioData());
    // Two mono samples at 8000 Hz last 0.25 ms.
    EXPECT_FLOAT_EQ((*fromBytes)->Length(), 2.0f / 8000);

    auto bad = AudioClip::FromWavBytes("broken", {1, 2, 3});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error(), "memory: not a RIFF/WAVE file");

    // Four samples in two channels make two frames. The third sample is not a number and must come
    // out as silence, because it would spoil whatever it is mixed with.
    auto tone = AudioClip::FromSamples("tone", 2, 48000, {0.1f, 0.2f, std::nanf(""), 0.4f});
    ASSERT_TRUE(tone);
    EXPECT_EQ((*tone)->FrameCount(), 2);
    EXPECT_EQ((*(*tone)->AcquireSampleData())[2], 0.0f);

    // One sample cannot fill a frame of two channels. A rate of zero and a count of five channels
    // are refused as well.
    EXPECT_FALSE(AudioClip::FromSamples("odd", 2, 48000, {0.1f}));
    EXPECT_FALSE(AudioClip::FromSamples("rate", 1, 0, {0.1f}));
    EXPECT_FALSE(AudioClip::FromSamples("five", 5, 48000, {}));
}

} // namespace
} // namespace eng
