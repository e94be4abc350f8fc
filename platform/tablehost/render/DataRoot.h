// Where the client's runtime files live. Code names its files as
// "Morvaleth/Image/...", "Morvaleth/Sounds/..." and "Morvaleth/config/...";
// those names are mapped onto the data root, which is the folder Morvaleth/
// beside the executable unless the command line chose another (--data-dir).
#pragma once

#include <string>

class DataRoot
{
public:
    // The folder that plays the part of "Morvaleth/", or a folder that holds
    // Morvaleth/ (then the one inside is taken, unless the folder has an
    // Image/ of its own). An empty text goes back to the default (Morvaleth/
    // beside the executable).
    static void Set(const std::string& directory);
    static std::string Get();

    // The file system path of a name as the code spells it: "Morvaleth/x/y"
    // becomes <root>/x/y; an absolute path stays as it is; any other relative
    // name is taken relative to the root's parent folder. Backslashes are
    // read as folder separators.
    static std::string Resolve(const std::string& name);

    // Morvaleth/ beside the running executable.
    static std::string DefaultRoot();
};

// The setter the program's --data-dir option calls.
inline void SetDataRoot(const std::string& directory) { DataRoot::Set(directory); }
