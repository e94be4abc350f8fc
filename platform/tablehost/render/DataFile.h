// A file of the game's data (a picture, a font, a sound, the music list, a
// test script) opened for reading only when it is a regular file of at most
// a given size. Whatever else stands in its place (a FIFO, a device, a
// folder) is refused without waiting: the path is looked at first and
// opened without blocking, and what was opened is looked at again, so no
// read ever waits for a writer that never comes. The size is checked before
// anything is read, and a whole read stops at the cap all the same, so a
// file that grows meanwhile cannot run away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class DataFile
{
public:
    // The largest data file read: far above the largest file the game
    // ships (its font collection, some 5 MiB; its pictures and sounds are
    // well under 1 MiB each).
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    enum class Problem
    {
        None,        // open
        OpenFailed,  // the path cannot be opened (Errno says why; ENOENT: nothing is there)
        NotRegular,  // a FIFO, a device, a folder, a socket
        TooLarge,    // more than the cap
        ReadFailed,  // opened, but looking at it or reading it failed (Errno)
    };

    DataFile() = default;
    explicit DataFile(const std::string& path, size_t maxBytes = kMaxBytes);
    ~DataFile();
    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    bool IsOpen() const { return mFd >= 0 || mStream != nullptr; }
    Problem GetProblem() const { return mProblem; }
    int Errno() const { return mErrno; }
    // Nothing is at the path (or a folder on the way to it is missing).
    bool Missing() const;
    // Why the file is not open, in a few words for a message ("not a regular
    // file", "larger than 67108864 bytes (64 MiB)", "Permission denied");
    // empty when it is open.
    std::string Failure() const;
    size_t MaxBytes() const { return mMaxBytes; }
    // The size the file had when it was opened.
    uint64_t Size() const { return mSize; }

    // The open file as a stdio stream at its start, still owned here; null
    // when not open (or no stream can be made: then Failure says why).
    FILE* Stream();
    // The stream handed over: the caller closes it. Null when not open.
    FILE* ReleaseStream();
    // The whole file, at most the cap; false with the problem set when it
    // cannot be read or has grown past the cap.
    bool ReadAll(std::string& bytes);

private:
    void Close();
    void Fail(Problem problem, int error);

    int mFd = -1;
    FILE* mStream = nullptr;
    Problem mProblem = Problem::None;
    int mErrno = 0;
    size_t mMaxBytes = kMaxBytes;
    uint64_t mSize = 0;
};
