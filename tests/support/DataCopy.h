// A copy of a data folder (the built Morvaleth/), removed afterwards: the
// folder to give a run with --data-dir is path(); its files are under
// path()/Morvaleth.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport
{
    class DataCopy
    {
    public:
        DataCopy(const std::string& name, const std::string& dataDir)
            : m_path(std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid())))
        {
            std::filesystem::remove_all(m_path);
            std::filesystem::create_directories(m_path);
            std::filesystem::copy(dataDir, m_path / "Morvaleth", std::filesystem::copy_options::recursive);
        }
        ~DataCopy()
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
        DataCopy(const DataCopy&) = delete;
        DataCopy& operator=(const DataCopy&) = delete;

        const std::filesystem::path& path() const { return m_path; }
        // A file of the copy: "Image/x.png", "config/backmusic.xml".
        std::string File(const std::string& name) const { return (m_path / "Morvaleth" / name).string(); }
        std::string Picture(const std::string& file) const { return File("Image/" + file); }

    private:
        std::filesystem::path m_path;
    };
}
