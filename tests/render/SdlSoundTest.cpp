// Sound: the music list, the .wav fall-back, silence without a device, and
// the generated sounds played on SDL's dummy audio driver.
#include "tests/render/RenderTestSupport.h"

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlSound.h"
#include "tests/support/FifoGuard.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using rendertest::ScratchDir;

namespace
{
    // The last folder matches the "Morvaleth/" prefix of the names given to SdlSound. DataRoot is
    // set to that folder itself, so "Morvaleth/Sounds/x.wav" is looked up as Sounds/x.wav below
    // the root.
    const std::string kAssets = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
}

TEST(SdlSoundTest, MusicListNamesItsPiecesInOrder)
{
    std::string text = "<?xml version=\"1.0\"?>\n<backmusic>\n"
                       "  <music file=\"Morvaleth/Sounds/a.wav\"/>\n"
                       "  <!-- a remark -->\n"
                       "  <music file='Morvaleth/Sounds/b.mp3' />\n"
                       "  <music/>\n"
                       "  <music file=\"\"/>\n"
                       "  <music file=\"Morvaleth/Sounds/c.ogg\">\n"
                       "</backmusic>\n";
    std::vector<std::string> list = SdlSound::ParseMusicList(text);
    // Of the five music elements, the one without a file attribute and the one with an empty value
    // are dropped. Single quotes count like double ones, and the unclosed c.ogg element is still
    // taken.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], "Morvaleth/Sounds/a.wav");
    EXPECT_EQ(list[1], "Morvaleth/Sounds/b.mp3");
    EXPECT_EQ(list[2], "Morvaleth/Sounds/c.ogg");
    EXPECT_TRUE(SdlSound::ParseMusicList("<backmusic></backmusic>").empty());
    // A value whose closing quote never comes gives no entry.
    EXPECT_TRUE(SdlSound::ParseMusicList("<music file=\"unterminated").empty());
}

TEST(SdlSoundTest, SoundFileFallsBackToTheWavOfTheSameName)
{
    ScratchDir dir("sound");
    DataRoot::Set(dir.path.string());
    std::filesystem::create_directories(dir.path / "Sounds");
    std::ofstream(dir.File("Sounds/only.wav")) << "x";
    std::ofstream(dir.File("Sounds/both.mp3")) << "x";
    std::ofstream(dir.File("Sounds/both.wav")) << "x";
    // The lookup decodes nothing, so one byte of content is enough. The .wav is taken only where
    // the named file is missing: both.mp3 wins over both.wav, and with neither present the result
    // is an empty string.
    EXPECT_EQ(SdlSound::FindSoundFile("Morvaleth/Sounds/only.mp3"), dir.File("Sounds/only.wav"));
    EXPECT_EQ(SdlSound::FindSoundFile("Morvaleth/Sounds/both.mp3"), dir.File("Sounds/both.mp3"));
    EXPECT_EQ(SdlSound::FindSoundFile("Morvaleth/Sounds/none.mp3"), "");
    DataRoot::Set("");
}

TEST(SdlSoundTest, WithoutADeviceEverythingIsSilentAndHarmless)
{
    SdlSound& sound = SdlSound::Instance();
    // Instance() hands every test the same object, so a device left open by an earlier test has to
    // go first.
    sound.Close();
    EXPECT_FALSE(sound.Open(false));
    EXPECT_FALSE(sound.IsOpen());
    EXPECT_FALSE(sound.PlaySound("Morvaleth/Sounds/GAME_WARN.mp3", false, 100));
    sound.SetBgVolume(50);
    EXPECT_FLOAT_EQ(sound.BgVolume(), 50.0f);
    // The volume is kept without a device and capped at 100: 50 stays 50, 500 becomes 100.
    sound.SetBgVolume(500);
    EXPECT_FLOAT_EQ(sound.BgVolume(), 100.0f);
    sound.Update();
    sound.StopMusic();
}

// Through SDL's ALSA driver, whose library prints every failed step of finding a
// device by itself: without a device only the client's one line is said, with
// one nothing at all.
TEST(SdlSoundTest, OpeningTheDeviceSaysAtMostTheClientsOneLine)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the memory getenv points to; afterwards the
    // pointer serves only for the null check.
    const std::string driver = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    SdlSound& sound = SdlSound::Instance();
    sound.Close();
    // The capture redirects the stderr descriptor itself, so lines printed by the ALSA library are
    // caught as well as the client's own.
    testing::internal::CaptureStderr();
    const bool opened = sound.Open(true);
    const std::string said = testing::internal::GetCapturedStderr();
    sound.Close();
    if (before != nullptr)
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    if (opened) {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // rfind from position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(said.rfind("sound: no audio device (", 0), 0u) << said;
        EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    }
}

TEST(SdlSoundTest, GeneratedSoundsPlayOnTheDummyDriver)
{
    ASSERT_TRUE(std::filesystem::exists(kAssets + "/config/backmusic.xml"))
        << "generate the assets first (the 'assets' target)";
    // Has to be set before Open, as SDL reads it when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DataRoot::Set(kAssets);
    SdlSound& sound = SdlSound::Instance();
    sound.Close();
    ASSERT_TRUE(sound.Open(true));
    sound.EnableSound(true);
    // True here may also come from the .wav fall-back, so it does not show that the MP3 decodes;
    // the direct load below does. Mix_LoadWAV needs the mixer open, hence its place after Open.
    EXPECT_TRUE(sound.PlaySound("Morvaleth/Sounds/GAME_WARN.mp3", false, 100));
    // The MP3 itself decodes, where it was generated.
    if (std::filesystem::exists(kAssets + "/Sounds/GAME_WARN.mp3")) {
        Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/Sounds/GAME_WARN.mp3").c_str());
        EXPECT_NE(chunk, nullptr) << Mix_GetError();
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    EXPECT_TRUE(sound.LoadBackMusic("Morvaleth/config/backmusic.xml"));
    ASSERT_FALSE(sound.MusicList().empty());
    // Loading the list starts the music with no separate play call.
    EXPECT_TRUE(Mix_PlayingMusic());
    sound.EnableSound(false);
    EXPECT_FALSE(sound.PlaySound("Morvaleth/Sounds/GAME_WARN.mp3", false, 100));
    sound.EnableSound(true);
    sound.EnableMusic(false);
    EXPECT_FALSE(Mix_PlayingMusic());
    sound.Close();
    DataRoot::Set("");
}

// A sound, a piece of music or the music list that is a FIFO is never waited
// on: each is said to be no regular file, once, and the rest plays.
TEST(SdlSoundTest, AFifoInTheFilesPlaceIsSaidToBeNoFileAndNotWaitedOn)
{
    ScratchDir dir("sound-fifo");
    std::filesystem::create_directories(dir.path / "Sounds");
    std::filesystem::create_directories(dir.path / "config");
    std::filesystem::copy_file(kAssets + "/Sounds/backmusic_1.wav", dir.File("Sounds/piece.wav"));
    testsupport::FifoGuard effect(dir.File("Sounds/effect.wav"));
    testsupport::FifoGuard piece(dir.File("Sounds/fifo.wav"));
    testsupport::FifoGuard list(dir.File("config/fifo.xml"));
    ASSERT_TRUE(effect.Made() && piece.Made() && list.Made());
    // The FIFO stands first, so music can play only if the unusable piece is passed over for the
    // next.
    std::ofstream(dir.File("config/backmusic.xml"))
        << "<backmusic><music file=\"Morvaleth/Sounds/fifo.wav\"/><music file=\"Morvaleth/Sounds/piece.wav\"/>"
           "</backmusic>";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DataRoot::Set(dir.path.string());
    SdlSound& sound = SdlSound::Instance();
    sound.Close();
    ASSERT_TRUE(sound.Open(true));
    sound.EnableSound(true);
    // The switches live in the shared instance, and the test above leaves music off.
    sound.EnableMusic(true);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.PlaySound("Morvaleth/Sounds/effect.wav", false, 100));
    // The repeat fails again but adds no second line to the expected output.
    EXPECT_FALSE(sound.PlaySound("Morvaleth/Sounds/effect.wav", false, 100));
    EXPECT_FALSE(sound.LoadBackMusic("Morvaleth/config/fifo.xml"));
    EXPECT_TRUE(sound.LoadBackMusic("Morvaleth/config/backmusic.xml"));
    EXPECT_TRUE(Mix_PlayingMusic()) << "the second piece plays";
    const std::string said = testing::internal::GetCapturedStderr();
    sound.Close();
    DataRoot::Set("");

    EXPECT_FALSE(effect.Unblocked());
    EXPECT_FALSE(piece.Unblocked());
    EXPECT_FALSE(list.Unblocked());
    // The whole text is compared, so order and count matter. The sound and list lines carry the
    // resolved path, the music line the name as listed.
    EXPECT_EQ(said, "sound: cannot read " + dir.File("Sounds/effect.wav") + " (not a regular file)\n" +
                        "sound: music list " + dir.File("config/fifo.xml") + " cannot be read (not a regular file)\n" +
                        "sound: cannot play music Morvaleth/Sounds/fifo.wav (not a regular file)\n");
}
