// The images of the game dialog's set-up, decoded ahead while the display
// opens: the program hands the frame the list, and the workers decode it
// before the first frame; the list is what the set-up loads, in every room;
// a file the set-up does not load is never read, however large; a decode that
// runs out of memory, or a picture whose header claims more than any decoder
// reads, is that image's placeholder and warning, and the run goes on; a
// worker the system cannot start leaves its files to the loads.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "platform/hge/sdl/HgeSdl.h"
#include "platform/hge/sdl/PngDecoder.h"
#include "platform/tablehost/TablehostFrame.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/MissingImageReport.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "tests/support/ClaimingImage.h"
#include "tests/support/DataCopy.h"
#include "tests/support/PinnedRun.h"

namespace {

const std::string kDataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";

// A headless frame on the built data folder with the game dialog started.
class StartedClient {
public:
    explicit StartedClient(int roomKind, bool decodeAhead, const std::string& dataDir = kDataDir,
                           const std::string& screenshot = "")
    {
        TablehostOptions o;
        o.headless = true;
        o.seconds = 1;
        o.fps = 10;
        o.roomKind = roomKind;
        o.dataDir = dataDir;
        o.screenshotPath = screenshot;
        frame = std::make_unique<TablehostFrame>(o);
        if (decodeAhead)
            frame->SetStartupImages(CGameClientDlg::StartupImages());
    }
    ~StartedClient()
    {
        frame->Stop();
        delete dlg;
    }
    StartedClient(const StartedClient&) = delete;
    StartedClient& operator=(const StartedClient&) = delete;

    // Open and Start; the error when either fails.
    std::string Start()
    {
        std::string error;
        if (!frame->Open(error))
            return "Open: " + error;
        dlg = new CGameClientDlg();
        if (!frame->Start(dlg, error))
            return "Start: " + error;
        return "";
    }

    std::unique_ptr<TablehostFrame> frame;
    CGameClientDlg* dlg = nullptr;
};

// Image files decoded by the prefetch workers and by the loads, counted from
// its construction.
class DecodeCounts {
public:
    DecodeCounts() : mAhead(Hge()->AheadDecodeCount()), mAll(Hge()->DecodeCount()) {}
    unsigned long Ahead() const { return Hge()->AheadDecodeCount() - mAhead; }
    unsigned long ByLoads() const { return Hge()->DecodeCount() - mAll - Ahead(); }

private:
    static HgeSdl* Hge() { return HgeSdl::Instance(); }
    unsigned long mAhead;
    unsigned long mAll;
};

class SetUpOfRoom : public ::testing::TestWithParam<int> {};

TEST_P(SetUpOfRoom, LoadsExactlyTheImagesDecodedAhead)
{
    StartedClient client(GetParam(), true);
    ASSERT_EQ(client.Start(), "");
    const std::vector<std::string>& loaded = MissingImageReport::LastSetUp();
    ASSERT_FALSE(loaded.empty());
    const std::set<std::string> asked(loaded.begin(), loaded.end());
    const std::vector<std::string>& list = CGameClientDlg::StartupImages();
    const std::set<std::string> ahead(list.begin(), list.end());
    for (const std::string& name : asked)
        EXPECT_EQ(ahead.count(name), 1u) << name << " is loaded by the set-up but not decoded ahead";
    for (const std::string& name : ahead)
        EXPECT_EQ(asked.count(name), 1u) << name << " is decoded ahead but the set-up does not load it";
    EXPECT_EQ(ahead.size(), list.size()) << "a name is listed twice";
}

INSTANTIATE_TEST_SUITE_P(Rooms, SetUpOfRoom, ::testing::Values(1, 2, 3, 4, 5, 10));

// A copy of the built data folder, removed afterwards.
class DataCopy : public testsupport::DataCopy {
public:
    explicit DataCopy(const std::string& name) : testsupport::DataCopy(name, kDataDir) {}
};

// One picture of the set-up is a PNG of a few dozen bytes whose header claims
// 30000 x 30000 pixels (2.5 GiB once decoded): refused by the decoder ahead
// and by the load, and read by no other decoder. It is that image's
// placeholder with its one warning, and the run goes on.
TEST(ImageClaimingAHugeSize, IsThatImagesPlaceholderWithItsWarningAndTheRunGoesOn)
{
    const DataCopy data("claiming-image");
    ASSERT_TRUE(testsupport::WriteClaimingPng(data.Picture("huigu_3D.png"), 30000, 30000, testsupport::kPngRgb));
    StartedClient client(2, true, data.path().string());
    testing::internal::CaptureStderr();
    const std::string started = client.Start();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(started, "");
    EXPECT_EQ(said, MissingImageReport::WarningOf("Morvaleth/Image/huigu_3D.png",
                                                  data.Picture("huigu_3D.png") +
                                                      ": a PNG claiming 30000 x 30000 pixels, more than 8192 on a side"));
    ZuvHgeImage* image = client.dlg->GameView.HistoryImage3D;
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsPlaceholder());
    EXPECT_EQ(client.frame->Run(), 0);
}

// A headless run with such a picture, of any kind the decoders read, says
// and takes what the run without the file says and takes: the same warning,
// and the same peak resident memory.
TEST(ImageClaimingAHugeSize, LeavesThePeakResidentMemoryOfARunWhereItWas)
{
    const DataCopy data("claiming-image-run");
    const std::string program = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";
    const std::string arguments = "--headless --seconds 1 --room-kind 2 --data-dir '" + data.path().string() + "'";
    const std::string picture = data.Picture("huigu_3D.png");

    std::filesystem::remove(picture);
    const RunResult without = RunPinnedMeasured(program, arguments);
    ASSERT_EQ(without.exitCode, 0) << without.output;
    EXPECT_NE(without.output.find("Morvaleth/Image/huigu_3D.png cannot be read"), std::string::npos)
        << without.output;
    EXPECT_GT(without.peakKb, 0);

    const std::string claims = picture + ": a PNG claiming 30000 x 30000 pixels, more than 8192 on a side";
    const std::string notPng = picture + ": not a PNG picture";
    const struct {
        const char* kind;
        bool (*write)(const std::string& file);
        const std::string& why;
    } cases[] = {
        {"PNG, RGB, 30000 x 30000",
         [](const std::string& f) { return testsupport::WriteClaimingPng(f, 30000, 30000, testsupport::kPngRgb); },
         claims},
        {"PNG, palette, 30000 x 30000",
         [](const std::string& f) { return testsupport::WriteClaimingPng(f, 30000, 30000, testsupport::kPngPalette); },
         claims},
        // No PNG: read by no reader at all.
        {"BMP, 30000 x 30000", [](const std::string& f) { return testsupport::WriteClaimingBmp(f, 30000, 30000); },
         notPng},
        {"PNM, 65535 x 65535", [](const std::string& f) { return testsupport::WriteClaimingPnm(f, 65535, 65535); },
         notPng},
    };
    const std::string absent = "(looked for " + picture + ")";
    const size_t at = without.output.find(absent);
    ASSERT_NE(at, std::string::npos) << without.output;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(c.write(picture));
        const RunResult with = RunPinnedMeasured(program, arguments);
        ASSERT_EQ(with.exitCode, 0) << with.output;
        std::printf("peak resident memory: %ld kB without the file, %ld kB with the picture (%s)\n", without.peakKb,
                    with.peakKb, c.kind);
        // What the run without the file says, the warning giving the reason.
        std::string expected = without.output;
        expected.replace(at, absent.size(), "(" + c.why + ")");
        EXPECT_EQ(with.output, expected);
        EXPECT_LT(with.peakKb, without.peakKb + 100 * 1024)
            << "peak " << with.peakKb << " kB with the picture, " << without.peakKb << " kB without the file";
    }
}

// One image of the set-up, loaded once, cannot get the memory for its pixels:
// decoded ahead on a worker, or by the load itself (each case its own file,
// as a file is warned about once a run).
TEST(StartupImageOutOfMemory, IsThatImagesPlaceholderWithItsWarningAndTheRunGoesOn)
{
    const struct {
        const char* name;
        ZuvHgeImage* CZuvGameClientView::*image;
        bool ahead;
    } cases[] = {
        {"Morvaleth/Image/Jiezhi.png", &CZuvGameClientView::ClosedImage, true},
        {"Morvaleth/Image/huigu_3D.png", &CZuvGameClientView::HistoryImage3D, false},
    };
    // Every other file of the set-up is decoded, where the failed one was tried.
    const unsigned long others = CGameClientDlg::StartupImages().size() - 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartedClient client(2, c.ahead);
        DataRoot::Set(TablehostOptions::DataRootOf(kDataDir));
        PngDecoder::InjectAllocationFailure(DataRoot::Resolve(c.name));
        const DecodeCounts decodes;
        testing::internal::CaptureStderr();
        const std::string started = client.Start();
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(started, "");
        EXPECT_EQ(said, MissingImageReport::WarningOf(c.name, DataRoot::Resolve(c.name) + ": no memory for its pixels"));
        EXPECT_EQ(decodes.Ahead(), c.ahead ? others : 0u);
        EXPECT_EQ(decodes.ByLoads(), c.ahead ? 0u : others);
        ZuvHgeImage* image = client.dlg->GameView.*c.image;
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->IsPlaceholder());
        EXPECT_EQ(client.frame->Run(), 0);
    }
}

// The program itself: the application object hands the set-up's list to the
// frame, whose workers decode every file of it before the first frame; no
// load decodes one itself.
TEST(StartupImagesOfTheProgram, AreAllDecodedAheadOfTheFirstFrame)
{
    const std::string program = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";
    ASSERT_EQ(setenv("LOTTERY_STARTUP_TIMES", "1", 1), 0);
    const RunResult r = RunPinned(program, "--headless --seconds 0 --room-kind 2");
    unsetenv("LOTTERY_STARTUP_TIMES");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::smatch figures;
    ASSERT_TRUE(std::regex_search(r.output, figures,
                                  std::regex("start-up images: ([0-9]+) decoded ahead, ([0-9]+) by their loads\n")))
        << r.output;
    EXPECT_EQ(std::stoul(figures[1]), CGameClientDlg::StartupImages().size());
    EXPECT_EQ(std::stoul(figures[2]), 0u);
}

// Starts the decode workers as PrefetchImages does by itself, counting the
// starts, and refuses the one numbered `refused` (1: the first; 0: none) as
// the system refuses a thread past a limit of processes. In place while it lives.
class RefusingWorkerStarter {
public:
    explicit RefusingWorkerStarter(int refused) : mRefused(refused)
    {
        HgeSdl::Instance()->SetWorkerStarter([this](std::function<void()> work) {
            if (++mStarts == mRefused)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(work));
        });
    }
    ~RefusingWorkerStarter() { HgeSdl::Instance()->SetWorkerStarter(nullptr); }
    RefusingWorkerStarter(const RefusingWorkerStarter&) = delete;
    RefusingWorkerStarter& operator=(const RefusingWorkerStarter&) = delete;
    int Starts() const { return mStarts; }

private:
    int mRefused;
    int mStarts = 0;
};

// A second of room 2 with the set-up decoded ahead, the nth worker start
// refused (0: none), to its last frame.
struct RefusedRun {
    int starts = 0;              // worker starts asked for
    std::string said;            // stderr of the set-up
    unsigned long ahead = 0;     // set-up files decoded by the workers
    unsigned long byLoads = 0;   // and by the loads
    int exitCode = -1;           // of the frame loop
    std::string screenshot;      // the PNG of the last frame
};

RefusedRun RunRefusing(int refused)
{
    RefusedRun run;
    const std::string shot = ::testing::TempDir() + "refused-" + std::to_string(getpid()) + "-" +
                             std::to_string(refused) + ".png";
    std::remove(shot.c_str());
    RefusingWorkerStarter starter(refused);
    StartedClient client(2, true, kDataDir, shot);
    const DecodeCounts decodes;
    testing::internal::CaptureStderr();
    const std::string started = client.Start();
    run.said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, "");
    run.starts = starter.Starts();
    run.ahead = decodes.Ahead();
    run.byLoads = decodes.ByLoads();
    if (!started.empty())
        return run;
    run.exitCode = client.frame->Run();
    std::ifstream in(shot, std::ios::binary);
    run.screenshot.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(shot.c_str());
    return run;
}

// Decoding ahead only saves time: with the first, a middle or the last worker
// start refused, the run starts, draws the very page of an ordinary run and
// exits 0. With no worker, the loads decode every file (none is taken for a
// failed decode ahead); with some, those decode them all.
TEST(RefusedDecodeWorker, LeavesItsFilesToTheLoadsAndTheRunDrawsTheSamePage)
{
    const unsigned long files = CGameClientDlg::StartupImages().size();
    const RefusedRun ordinary = RunRefusing(0);
    ASSERT_GE(ordinary.starts, 1);
    ASSERT_EQ(ordinary.exitCode, 0);
    ASSERT_FALSE(ordinary.screenshot.empty());
    EXPECT_EQ(ordinary.said, "");
    EXPECT_EQ(ordinary.ahead, files);

    const int last = ordinary.starts;
    for (const int refused : {1, (last + 1) / 2, last}) {
        SCOPED_TRACE("worker start " + std::to_string(refused) + " of " + std::to_string(last) + " refused");
        const RefusedRun run = RunRefusing(refused);
        EXPECT_EQ(run.starts, refused) << "a start after the refused one";
        EXPECT_EQ(run.said, "");
        EXPECT_EQ(run.ahead, refused == 1 ? 0u : files);
        EXPECT_EQ(run.byLoads, refused == 1 ? files : 0u);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.screenshot == ordinary.screenshot) << "the last frame differs from an ordinary run's";
    }
}

// A PNG of width x height black pixels (RGB, 8 bits: the kind decoded ahead),
// compressed fast.
bool WriteBlackPng(const std::string& file, int width, int height)
{
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3, 0);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0;
}

// A copy of the data folder with a picture of the largest size read at all
// (8192 x 8192, 256 MiB of pixels) that no page uses: a run on it takes no
// more memory than a run without it.
TEST(UnusedHugeImage, LeavesThePeakResidentMemoryOfARunWhereItWas)
{
    const DataCopy data("huge-image");
    const std::string program = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";
    const std::string arguments = "--headless --seconds 1 --room-kind 2 --data-dir '" + data.path().string() + "'";

    const RunResult without = RunPinnedMeasured(program, arguments);
    ASSERT_EQ(without.exitCode, 0) << without.output;
    ASSERT_TRUE(WriteBlackPng(data.Picture("unused_huge.png"), 8192, 8192));
    const RunResult with = RunPinnedMeasured(program, arguments);
    ASSERT_EQ(with.exitCode, 0) << with.output;

    std::printf("peak resident memory: %ld kB without the picture, %ld kB with it\n", without.peakKb, with.peakKb);
    EXPECT_GT(without.peakKb, 0);
    EXPECT_LT(with.peakKb, without.peakKb + 100 * 1024)
        << "peak " << with.peakKb << " kB with the unused picture, " << without.peakKb << " kB without";
}

}  // namespace
