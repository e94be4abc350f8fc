#pragma once

// A FIFO of its own in a fresh folder under the test's temp folder (both
// removed at the end), and a guard for a piece of work that opens it to read.
// An open for reading without O_NONBLOCK waits for a writer for ever; should
// the work not have ended by the deadline, the guard opens the FIFO for
// writing, without waiting, and closes it again, which lets such an open
// return, and says that it had to.
//   testsupport::FifoGuard fifo("script");
//   ASSERT_TRUE(fifo.Made()) << fifo.Path();
//   EXPECT_FALSE(fifo.Run([&] { script.Load(fifo.Path(), error); })) << "the open waited for a writer";

#include <functional>
#include <string>

namespace testsupport
{
    class FifoGuard
    {
    public:
        explicit FifoGuard(const std::string& name);
        ~FifoGuard();
        FifoGuard(const FifoGuard&) = delete;
        FifoGuard& operator=(const FifoGuard&) = delete;

        // False when the folder or the FIFO could not be made.
        bool Made() const { return m_made; }
        const std::string& Path() const { return m_path; }

        // Runs work on a thread of its own; true when it had not ended by the
        // deadline and the FIFO was opened for writing to let it go on.
        bool Run(const std::function<void()>& work, int deadlineSeconds = 60) const;

    private:
        std::string m_dir;
        std::string m_path;
        bool m_made = false;
    };
}
