/*
 * Turns the names used in code into file system paths under one process-wide root. Set stores an
 * override, Get falls back to the executable's folder while none is stored, and Resolve asks Get
 * on every call, so a later Set affects only names resolved after it.
 */
#include "platform/tablehost/render/DataRoot.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    std::string& RootOverride()
    {
        // Created on first use, so it is ready even when called during static initialisation.
        static std::string root;
        return root;
    }

    bool IsDirectory(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    std::string StripTrailingSlashes(std::string path)
    {
        // A lone "/" is kept, since removing it would leave an empty path.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }
}

void DataRoot::Set(const std::string& directory)
{
    if (directory.empty()) {
        RootOverride().clear();
        return;
    }
    std::string root = StripTrailingSlashes(directory);
    // A folder that holds Morvaleth/ (and is not itself the data folder) means
    // the Morvaleth/ inside it.
    if (IsDirectory(root + "/Morvaleth") && !IsDirectory(root + "/Image"))
        root += "/Morvaleth";
    RootOverride() = root;
}

std::string DataRoot::Get()
{
    return RootOverride().empty() ? DefaultRoot() : RootOverride();
}

std::string DataRoot::DefaultRoot()
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length. On
    // failure the relative name is used, which depends on the working directory.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return "Morvaleth";
    std::string exe(buffer, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return "Morvaleth";
    return exe.substr(0, slash + 1) + "Morvaleth";
}

std::string DataRoot::Resolve(const std::string& name)
{
    std::string path = name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (!path.empty() && path[0] == '/')
        return path;

    const std::string root = Get();
    static const std::string prefix = "Morvaleth/";
    // With root /opt/game/Morvaleth, "Morvaleth\Image\a.png" becomes
    // /opt/game/Morvaleth/Image/a.png, and "Other/x" becomes /opt/game/Other/x.
    if (path.compare(0, prefix.size(), prefix) == 0)
        return root + "/" + path.substr(prefix.size());
    if (path == "Morvaleth")
        return root;

    size_t slash = root.rfind('/');
    std::string parent = slash == std::string::npos ? std::string(".") : root.substr(0, slash);
    if (parent.empty())
        parent = "/";
    return parent + "/" + path;
}
