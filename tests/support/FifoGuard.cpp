#include "tests/support/FifoGuard.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport
{
    FifoGuard::FifoGuard(const std::string& name)
        : m_dir(::testing::TempDir() + "fifo_" + std::to_string(getpid()) + "_" + name),
          m_path(m_dir + "/" + name + ".fifo")
    {
        m_made = mkdir(m_dir.c_str(), 0700) == 0 && mkfifo(m_path.c_str(), 0600) == 0;
    }

    FifoGuard::~FifoGuard()
    {
        unlink(m_path.c_str());
        rmdir(m_dir.c_str());
    }

    bool FifoGuard::Run(const std::function<void()>& work, int deadlineSeconds) const
    {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::thread worker([&] {
            work();
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            ended.notify_one();
        });
        bool unblocked = false;
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(deadlineSeconds), [&] { return done; })) {
            // Without a reader the open fails (ENXIO) and is tried again: the
            // work may not have reached its own open yet.
            do {
                const int fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    close(fd);
                    unblocked = true;
                }
            } while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; }));
        }
        lock.unlock();
        worker.join();
        return unblocked;
    }
}
