// Runs of the program on a copy of its data folder in which one file is not
// what it should be: a picture of another kind than PNG, whatever its header
// claims, or no file at all (a FIFO, a folder, a device, a file too large to
// be one of the game's); the music list as a FIFO. Each run ends by itself
// with exit 0 and says what the run without that file says, the one warning
// giving the reason, and nothing else.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/ClaimingImage.h"
#include "tests/support/DataCopy.h"
#include "tests/support/PinnedRun.h"

namespace {

const std::string kDataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
const std::string kProgram = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";
// Far longer than a run of one second of the clock takes, even in the
// sanitizer build: a run still there is one that hangs.
constexpr int kRunLimitSeconds = 60;

std::string Arguments(const testsupport::DataCopy& data)
{
    return "--headless --seconds 1 --room-kind 2 --data-dir '" + data.path().string() + "'";
}

TEST(PictureThatIsNoPngOrNoFile, IsThatImagesPlaceholderWithItsReasonAndTheRunEnds)
{
    const testsupport::DataCopy data("no-png", kDataDir);
    // A picture the set-up loads (and decodes ahead, on a worker).
    const std::string picture = data.Picture("huigu_3D.png");
    std::filesystem::remove(picture);
    const RunResult without = RunPinnedWithin(kRunLimitSeconds, kProgram, Arguments(data));
    ASSERT_EQ(without.exitCode, 0) << without.output;
    const std::string absent = "(looked for " + picture + ")";
    const size_t at = without.output.find(absent);
    ASSERT_NE(at, std::string::npos) << without.output;

    using testsupport::WriteClaimingBmp;
    const std::string notPng = "not a PNG picture";
    const std::string notFile = "not a regular file";
    const struct {
        const char* what;
        std::function<bool(const std::string&)> make;
        const std::string& why;
    } cases[] = {
        // Read by SDL2_image's XPM reader, the refused surface crashed it.
        {"XPM, 16385 x 16385", [](const std::string& f) { return testsupport::WriteClaimingXpm(f, 16385, 16385); },
         notPng},
        {"XPM, 30000 x 30000", [](const std::string& f) { return testsupport::WriteClaimingXpm(f, 30000, 30000); },
         notPng},
        // Drawn at its size by SDL2_image's SVG reader: hundreds of megabytes.
        {"SVG, 8000 x 8000", [](const std::string& f) { return testsupport::WriteClaimingSvg(f, 8000, 8000); },
         notPng},
        // libtiff said seven lines of its own.
        {"TIFF, 30000 x 30000", [](const std::string& f) { return testsupport::WriteClaimingTiff(f, 30000, 30000); },
         notPng},
        {"GIF, 65535 x 65535", [](const std::string& f) { return testsupport::WriteClaimingGif(f, 65535, 65535); },
         notPng},
        {"JPEG, 8192 x 8192, no pixels",
         [](const std::string& f) { return testsupport::WriteClaimingJpeg(f, 8192, 8192); }, notPng},
        {"JPEG, 30000 x 30000", [](const std::string& f) { return testsupport::WriteClaimingJpeg(f, 30000, 30000); },
         notPng},
        {"BMP, 8192 x 8192, no pixels", [](const std::string& f) { return WriteClaimingBmp(f, 8192, 8192); }, notPng},
        {"BMP, 30000 x 30000", [](const std::string& f) { return WriteClaimingBmp(f, 30000, 30000); }, notPng},
        // Waited on for a writer that never came: the run never ended.
        {"a FIFO", [](const std::string& f) { return mkfifo(f.c_str(), 0600) == 0; }, notFile},
        {"a folder", [](const std::string& f) { return std::filesystem::create_directory(f); }, notFile},
        {"a link to /dev/zero",
         [](const std::string& f) { return symlink("/dev/zero", f.c_str()) == 0; }, notFile},
        // A sparse file: takes no room on the disk.
        {"a file of more than 64 MiB",
         [](const std::string& f) {
             std::ofstream(f, std::ios::binary) << "\x89PNG";
             return truncate(f.c_str(), (off_t{64} << 20) + 1) == 0;
         },
         "larger than 67108864 bytes (64 MiB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(picture);
        ASSERT_TRUE(c.make(picture));
        const RunResult with = RunPinnedWithin(kRunLimitSeconds, kProgram, Arguments(data));
        EXPECT_EQ(with.exitCode, 0) << with.output;
        std::string expected = without.output;
        expected.replace(at, absent.size(), "(" + picture + ": " + c.why + ")");
        EXPECT_EQ(with.output, expected);
    }
}

TEST(MusicListThatIsAFifo, IsNamedAsUnreadableAndTheRunEnds)
{
    const testsupport::DataCopy data("music-fifo", kDataDir);
    const std::string list = data.File("config/backmusic.xml");
    const RunResult with = RunPinnedWithin(kRunLimitSeconds, kProgram, Arguments(data));
    ASSERT_EQ(with.exitCode, 0) << with.output;
    EXPECT_EQ(with.output.find("music list"), std::string::npos) << with.output;

    std::filesystem::remove(list);
    ASSERT_EQ(mkfifo(list.c_str(), 0600), 0);
    const RunResult fifo = RunPinnedWithin(kRunLimitSeconds, kProgram, Arguments(data));
    EXPECT_EQ(fifo.exitCode, 0) << fifo.output;
    // Said as what it is, and nothing else changes.
    const std::string said = "sound: music list " + list + " cannot be read (not a regular file)\n";
    EXPECT_EQ(fifo.output, said + with.output);

    std::filesystem::remove(list);
    const RunResult none = RunPinnedWithin(kRunLimitSeconds, kProgram, Arguments(data));
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_EQ(none.output, "sound: music list " + list + " not found\n" + with.output);
}

}  // namespace
