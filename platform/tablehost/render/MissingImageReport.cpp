/*
 * Collects the outcome of image loads between BeginSetUp and EndSetUp and turns it into one text;
 * outside that span Missing prints straight to stderr. Both ways share the set in AlreadyWarned,
 * keyed by resolved path, so a file reported during set-up stays quiet later.
 */
#include "platform/tablehost/render/MissingImageReport.h"

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include <cstdio>
#include <set>

namespace
{
    bool gInSetUp = false;
}

std::vector<MissingImageReport::Note>& MissingImageReport::Notes()
{
    static std::vector<Note> notes;
    return notes;
}

std::vector<std::string>& MissingImageReport::LastSetUpNames()
{
    static std::vector<std::string> names;
    return names;
}

const std::vector<std::string>& MissingImageReport::LastSetUp()
{
    return LastSetUpNames();
}

// Asking also marks: insert yields false in second when the file was there already, so the first
// call returns false and later ones true.
bool MissingImageReport::AlreadyWarned(const std::string& file)
{
    static std::set<std::string> warned;
    return !warned.insert(file).second;
}

void MissingImageReport::BeginSetUp()
{
    gInSetUp = true;
    Notes().clear();
}

bool MissingImageReport::InSetUp()
{
    return gInSetUp;
}

std::string MissingImageReport::WarningOf(const std::string& path, const std::string& why)
{
    char size[64];
    std::snprintf(size, sizeof size, "%d x %d", ZuvHgeImage::kPlaceholderWidth, ZuvHgeImage::kPlaceholderHeight);
    const std::string reason = why.empty() ? "looked for " + DataRoot::Resolve(path) : why;
    return "warning: image " + path + " cannot be read (" + reason + "); drawn as a " + size + " placeholder\n";
}

void MissingImageReport::Loaded(const std::string& path)
{
    if (gInSetUp)
        Notes().push_back({DataRoot::Resolve(path), path, true, std::string()});
}

void MissingImageReport::Missing(const std::string& path, const std::string& why)
{
    const std::string file = DataRoot::Resolve(path);
    if (gInSetUp) {
        Notes().push_back({file, path, false, why});
        return;
    }
    if (!AlreadyWarned(file))
        std::fputs(WarningOf(path, why).c_str(), stderr);
}

std::string MissingImageReport::EndSetUp()
{
    gInSetUp = false;
    std::vector<Note> notes;
    // The swap empties the shared list for the next set-up.
    notes.swap(Notes());
    LastSetUpNames().clear();
    // Missing: not there at all. A file that is there but cannot be read is
    // always warned about with its reason.
    std::set<std::string> files, missing;
    // Stays true while no failed note carries a reason; one unreadable but present file is enough
    // to rule out the single line.
    bool allAbsent = true;
    for (const Note& note : notes) {
        LastSetUpNames().push_back(note.path);
        files.insert(note.file);
        if (!note.found)
            missing.insert(note.file);
        if (!note.found && !note.why.empty())
            allAbsent = false;
    }
    std::string said;
    // Sets count files, not loads: three failed loads of two absent files give 2 and 2, hence
    // "none of the 2 images". With no notes at all, the result is empty.
    if (!missing.empty() && missing.size() == files.size() && allAbsent) {
        // Called for its marking alone, so that these files are not warned about singly
        // afterwards.
        for (const Note& note : notes)
            AlreadyWarned(note.file);
        said = DataRoot::Get() + ": none of the " + std::to_string(files.size()) +
               " images is there; make run generates them\n";
        return said;
    }
    for (const Note& note : notes)
        if (!note.found && !AlreadyWarned(note.file))
            said += WarningOf(note.path, note.why);
    return said;
}
