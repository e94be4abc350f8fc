// A FIFO that a test puts where a file is expected, and a guard against the
// code under test waiting on it for ever: should anything still be blocked
// opening or reading it past the guard's deadline, the guard opens the FIFO for writing and closes it again, which lets the
// reader go (it reads an end of file), in this process or another.
// Unblocked() tells whether it had to. The FIFO goes with the guard.
//   testsupport::FifoGuard fifo(dir + "/font.ttc");
//   ... the code under test opens dir + "/font.ttc" ...
//   EXPECT_FALSE(fifo.Unblocked());
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport
{
    class FifoGuard
    {
    public:
        // Makes the FIFO (Made() says whether it could) and starts the guard.
        explicit FifoGuard(const std::string& path, int deadlineSeconds = 10);
        ~FifoGuard();
        FifoGuard(const FifoGuard&) = delete;
        FifoGuard& operator=(const FifoGuard&) = delete;

        bool Made() const { return mMade; }
        const std::string& Path() const { return mPath; }
        // Whether a reader was blocked on the FIFO past the deadline.
        bool Unblocked() const { return mUnblocked; }

    private:
        std::string mPath;
        bool mMade = false;
        std::atomic<bool> mUnblocked{false};
        std::mutex mMutex;
        std::condition_variable mDone;
        bool mStopping = false;
        std::thread mGuard;
    };
}
