// What the client is told about image files that cannot be read.
//
// While the frame sets the client up, every image load is noted and nothing is
// said; at the end of the set-up the notes are said at once: one line when not
// one of the images is in the data folder (the folder is empty or the wrong
// one), else one warning per file that cannot be read, saying why unless it
// is simply not there. Outside the set-up a missing file
// is warned about as it is loaded. Each file is warned about once.
#pragma once

#include <string>
#include <vector>

class MissingImageReport
{
public:
    // From now on, loads are collected instead of said.
    static void BeginSetUp();
    // Ends the collecting and returns what it has to say (empty, the one line,
    // or the warnings in the order the files were loaded), each line ending in
    // a newline. Not printed here, so that the caller chooses where it goes.
    static std::string EndSetUp();
    static bool InSetUp();
    // The names (as the code spells them) that the image loads of the last
    // ended set-up asked for, in order, found or not.
    static const std::vector<std::string>& LastSetUp();

    // An image file was read (path as the code spells it).
    static void Loaded(const std::string& path);
    // An image file could not be read: why, in a few words naming the file
    // ("<file>: not a regular file"), or empty when nothing is there.
    // Outside the set-up this is said on stderr at once (once per file).
    static void Missing(const std::string& path, const std::string& why = std::string());

    // The warning about one file that cannot be read.
    static std::string WarningOf(const std::string& path, const std::string& why = std::string());

private:
    struct Note
    {
        std::string file;   // the file system path looked at
        std::string path;   // the name as the code spells it
        bool found;
        std::string why;    // not found: why, empty when it is not there
    };
    static std::vector<Note>& Notes();
    static std::vector<std::string>& LastSetUpNames();
    static bool AlreadyWarned(const std::string& file);
};
