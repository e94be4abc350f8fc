/*
 * Gathers image load results as notes between BeginSetUp and EndSetUp and turns them into one text
 * for the caller; outside that span a miss goes straight to stderr. The flag, the notes and the
 * set of files already warned about are static, so every caller shares them, and nothing here
 * locks them.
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

bool MissingImageReport::AlreadyWarned(const std::string& file)
{
    // Asking also marks: insert adds the file, so the first call for it gives false and later ones
    // true. BeginSetUp does not empty this set.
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

std::string MissingImageReport::WarningOf(const std::string& path)
{
    char size[64];
    std::snprintf(size, sizeof size, "%d x %d", ZuvHgeImage::kPlaceholderWidth, ZuvHgeImage::kPlaceholderHeight);
    return "warning: image " + path + " cannot be read (looked for " + DataRoot::Resolve(path) + "); drawn as a " +
           size + " placeholder\n";
}

void MissingImageReport::Loaded(const std::string& path)
{
    if (gInSetUp)
        Notes().push_back({DataRoot::Resolve(path), path, true});
}

void MissingImageReport::Missing(const std::string& path)
{
    const std::string file = DataRoot::Resolve(path);
    if (gInSetUp) {
        Notes().push_back({file, path, false});
        return;
    }
    if (!AlreadyWarned(file))
        std::fputs(WarningOf(path).c_str(), stderr);
}

std::string MissingImageReport::EndSetUp()
{
    gInSetUp = false;
    std::vector<Note> notes;
    notes.swap(Notes());
    LastSetUpNames().clear();
    // Sets count files, not loads: a.png missing twice and b.png found once give 2 files and 1
    // missing, so single warnings follow.
    std::set<std::string> files, missing;
    for (const Note& note : notes) {
        LastSetUpNames().push_back(note.path);
        files.insert(note.file);
        if (!note.found)
            missing.insert(note.file);
    }
    std::string said;
    // Without any load both sizes are 0 and equal; the first test keeps that case silent.
    if (!missing.empty() && missing.size() == files.size()) {
        for (const Note& note : notes)
            AlreadyWarned(note.file);
        said = DataRoot::Get() + ": none of the " + std::to_string(files.size()) +
               " images is there; make run generates them\n";
        return said;
    }
    // found is tested first, so a file that was read is not marked as warned.
    for (const Note& note : notes)
        if (!note.found && !AlreadyWarned(note.file))
            said += WarningOf(note.path);
    return said;
}
