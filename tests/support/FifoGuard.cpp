#include "tests/support/FifoGuard.h"


#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

testsupport::FifoGuard::FifoGuard(const std::string& path, int deadlineSeconds) : mPath(path)
{
    mMade = mkfifo(path.c_str(), 0600) == 0;
    if (!mMade)
        return;
    mGuard = std::thread([this, deadlineSeconds] {
        std::unique_lock<std::mutex> lock(mMutex);
        if (mDone.wait_for(lock, std::chrono::seconds(deadlineSeconds), [this] { return mStopping; }))
            return;
        // Past the deadline: a reader blocked on the FIFO is let go. The open
        // without blocking succeeds only while someone has it open to read.
        for (;;) {
            const int fd = open(mPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                mUnblocked = true;
                close(fd);
            }
            if (mDone.wait_for(lock, std::chrono::milliseconds(50), [this] { return mStopping; }))
                return;
        }
    });
}

testsupport::FifoGuard::~FifoGuard()
{
    if (mGuard.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStopping = true;
        }
        mDone.notify_all();
        mGuard.join();
    }
    if (mMade)
        unlink(mPath.c_str());
}
