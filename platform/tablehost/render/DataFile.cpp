/*
 * Opens a regular file of limited size for reading and hands it out as a stdio stream or as a
 * string. The constructor does all the checking, and whatever fails there or later goes through
 * Fail, which closes the file and records the reason that Failure and Missing report. The open
 * file is held by mFd or by mStream, not by both: Stream moves it from the first to the second,
 * and ReleaseStream gives it away.
 */
#include "platform/tablehost/render/DataFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DataFile::DataFile(const std::string& path, size_t maxBytes) : mMaxBytes(maxBytes)
{
    // Looked at before it is opened: a device is not even opened (opening
    // one can do something by itself), a FIFO not waited on.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        Fail(Problem::OpenFailed, errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(Problem::NotRegular, 0);
        return;
    }
    // Opened without waiting all the same, and looked at again: the path
    // may have been replaced in between.
    int fd = -1;
    do
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Fail(Problem::OpenFailed, errno);
        return;
    }
    mFd = fd;
    if (fstat(mFd, &st) != 0) {
        Fail(Problem::ReadFailed, errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(Problem::NotRegular, 0);
        return;
    }
    // A file of exactly the cap passes: with the default, 67108864 bytes open and 67108865 are
    // refused.
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > mMaxBytes) {
        Fail(Problem::TooLarge, 0);
        return;
    }
    mSize = static_cast<uint64_t>(st.st_size);
    // A regular file: reads are plain blocking ones from here on.
    const int flags = fcntl(mFd, F_GETFL);
    if (flags >= 0)
        fcntl(mFd, F_SETFL, flags & ~O_NONBLOCK);
}

DataFile::~DataFile()
{
    Close();
}

// The source gives up both handles, so its destructor has nothing to close.
DataFile::DataFile(DataFile&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)), mStream(std::exchange(other.mStream, nullptr)),
      mProblem(other.mProblem), mErrno(other.mErrno), mMaxBytes(other.mMaxBytes), mSize(other.mSize)
{
}

DataFile& DataFile::operator=(DataFile&& other) noexcept
{
    if (this != &other) {
        // The file held so far is closed first, or its descriptor would leak; on self-assignment
        // this would lose the file, hence the test above.
        Close();
        mFd = std::exchange(other.mFd, -1);
        mStream = std::exchange(other.mStream, nullptr);
        mProblem = other.mProblem;
        mErrno = other.mErrno;
        mMaxBytes = other.mMaxBytes;
        mSize = other.mSize;
    }
    return *this;
}

void DataFile::Close()
{
    // fclose also closes the descriptor under the stream, so only one of the two branches may run.
    if (mStream != nullptr)
        std::fclose(mStream);
    else if (mFd >= 0)
        close(mFd);
    mStream = nullptr;
    mFd = -1;
}

// error arrives by value, so callers pass errno before Close can change it.
void DataFile::Fail(Problem problem, int error)
{
    Close();
    mProblem = problem;
    mErrno = error;
}

bool DataFile::Missing() const
{
    return mProblem == Problem::OpenFailed && (mErrno == ENOENT || mErrno == ENOTDIR);
}

std::string DataFile::Failure() const
{
    switch (mProblem) {
    case Problem::None:
        return std::string();
    case Problem::NotRegular:
        return "not a regular file";
    case Problem::TooLarge:
        return "larger than " + std::to_string(mMaxBytes) + " bytes (" + std::to_string(mMaxBytes >> 20) + " MiB)";
    case Problem::OpenFailed:
    case Problem::ReadFailed:
        break;
    }
    return std::strerror(mErrno);
}

FILE* DataFile::Stream()
{
    if (mStream == nullptr && mFd >= 0) {
        // Later calls return this same stream, wherever its reading then stands.
        mStream = fdopen(mFd, "rb");
        if (mStream == nullptr)
            Fail(Problem::ReadFailed, errno);
        else
            mFd = -1; // the stream's now
    }
    return mStream;
}

FILE* DataFile::ReleaseStream()
{
    FILE* stream = Stream();
    mStream = nullptr;
    return stream;
}

bool DataFile::ReadAll(std::string& bytes)
{
    bytes.clear();
    if (!IsOpen())
        return false;
    // From the start, through the descriptor (the stream's, once one is made).
    const int fd = mStream != nullptr ? fileno(mStream) : mFd;
    // The rewind lets a second call deliver the whole file again.
    if (lseek(fd, 0, SEEK_SET) < 0) {
        Fail(Problem::ReadFailed, errno);
        return false;
    }
    bytes.reserve(static_cast<size_t>(mSize));
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            Fail(Problem::ReadFailed, errno);
            return false;
        }
        if (n == 0)
            return true;
        bytes.append(chunk, static_cast<size_t>(n));
        // The size at opening is only a hint for reserve; this test runs after each append, so
        // bytes exceeds the cap by at most one chunk (65536) before it is emptied.
        if (bytes.size() > mMaxBytes) {
            bytes.clear();
            Fail(Problem::TooLarge, 0);
            return false;
        }
    }
}
