/*
 * Turns the text of a test script into a list of steps for playback. Load fetches the file's text
 * and hands it to Parse, which takes one command per line and checks its arguments with the two
 * stream helpers. Key names go through KeyValue, whose 0 result Parse treats as an error. A script
 * is accepted whole or not at all: the first bad line empties the list and leaves its reason in
 * error.
 */
#include "platform/tablehost/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/render/DataFile.h"

namespace {

// Takes the next blank-separated word and accepts it only if all of it is a decimal number within
// low..high. For "12x" strtoll stops at the x, so *end is not the terminator and the word is
// refused. On failure v keeps its old value.
bool ReadInt(std::istringstream& in, long long low, long long high, long long& v)
{
    std::string word;
    if (!(in >> word))
        return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but never resets it, so a stale error would reject a
    // good number.
    errno = 0;
    long long n = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < low || n > high)
        return false;
    v = n;
    return true;
}

// Consumes a word while checking, so it has to come after the last argument is read. Trailing
// blanks still count as the end.
bool AtEnd(std::istringstream& in)
{
    std::string rest;
    return !(in >> rest);
}

} // namespace

int InputScript::KeyValue(const std::string& name)
{
    std::string n = name;
    // Returned before the upper-casing below, so "a" and "A" stay different keys.
    if (n.size() == 1)
        return static_cast<unsigned char>(n[0]);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::toupper(c); });
    if (n == "ENTER" || n == "RETURN") return TablehostKeys::Enter;
    if (n == "SPACE") return TablehostKeys::Space;
    if (n == "TAB") return TablehostKeys::Tab;
    if (n == "BACKSPACE") return TablehostKeys::Backspace;
    if (n == "DELETE") return TablehostKeys::Delete;
    if (n == "ESCAPE" || n == "ESC") return TablehostKeys::Escape;
    if (n == "LEFT") return TablehostKeys::Left;
    if (n == "RIGHT") return TablehostKeys::Right;
    if (n == "UP") return TablehostKeys::Up;
    if (n == "DOWN") return TablehostKeys::Down;
    if (n == "HOME") return TablehostKeys::Home;
    if (n == "END") return TablehostKeys::End;
    if (n == "PAGEUP" || n == "PAGE_UP") return TablehostKeys::PageUp;
    if (n == "PAGEDOWN" || n == "PAGE_DOWN") return TablehostKeys::PageDown;
    // Relies on F1 to F12 having consecutive values: "F12" gives F1 + 11, while "F13" falls
    // through to 0.
    if (n.size() >= 2 && n[0] == 'F') {
        char* end = nullptr;
        long f = std::strtol(n.c_str() + 1, &end, 10);
        if (*end == '\0' && f >= 1 && f <= 12)
            return TablehostKeys::F1 + static_cast<int>(f) - 1;
    }
    return 0;
}

bool InputScript::Load(const std::string& path, std::string& error)
{
    // Read only when it is a regular file of a script's size: a FIFO in its
    // place is not waited on.
    DataFile file(path, kMaxBytes);
    std::string text;
    if (file.IsOpen())
        file.ReadAll(text);
    // Checked after ReadAll, so failures to open and to read both end up here. In the failing
    // cases Parse is not reached and the steps already held remain.
    switch (file.GetProblem()) {
    case DataFile::Problem::None:
        return Parse(text, path, error);
    case DataFile::Problem::OpenFailed:
        error = "cannot read the script " + path + ": " + file.Failure();
        break;
    case DataFile::Problem::ReadFailed:
        error = "the script " + path + " cannot be read: " + file.Failure();
        break;
    case DataFile::Problem::NotRegular:
    case DataFile::Problem::TooLarge:
        error = "the script " + path + " is " + file.Failure();
        break;
    }
    return false;
}

bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error)
{
    m_steps.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF line, which a type command would otherwise include in
        // its text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream in(line.substr(first));
        std::string command;
        in >> command;
        Step step;
        step.line = number;
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why;
            m_steps.clear();
            return false;
        };
        long long a = 0, b = 0;
        if (command == "click" || command == "move") {
            // The bounds fit an int, so the casts below lose nothing; negative positions are
            // accepted.
            if (!ReadInt(in, -100000, 100000, a) || !ReadInt(in, -100000, 100000, b) || !AtEnd(in))
                return fail(command + " needs two whole numbers X Y");
            step.kind = command == "click" ? Step::Kind::Click : Step::Kind::Move;
            step.x = static_cast<int>(a);
            step.y = static_cast<int>(b);
        } else if (command == "wait") {
            // The limit is 30 days, 2592000000 ms, which is more than a 32-bit int holds.
            if (!ReadInt(in, 0, 86400000LL * 30, a) || !AtEnd(in))
                return fail("wait needs a number of milliseconds");
            step.kind = Step::Kind::Wait;
            step.ms = a;
        } else if (command == "type") {
            // Cut from the raw line because stream extraction would lose the blanks. Only one
            // separator is dropped: "type  hi" gives " hi".
            std::string rest = line.substr(first + command.size());
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t'))
                rest.erase(0, 1);
            if (rest.empty())
                return fail("type needs a text");
            step.kind = Step::Kind::Type;
            step.text = rest;
        } else if (command == "key") {
            std::string keyName;
            if (!(in >> keyName) || !AtEnd(in))
                return fail("key needs one key name");
            step.kind = Step::Kind::Key;
            step.key = KeyValue(keyName);
            if (step.key == 0)
                return fail("unknown key '" + keyName + "'");
            step.text = keyName;
        } else if (command == "screenshot") {
            std::string path;
            // Read as one word, so a path containing blanks is refused.
            if (!(in >> path) || !AtEnd(in))
                return fail("screenshot needs one path");
            step.kind = Step::Kind::Screenshot;
            step.text = path;
        } else {
            return fail("unknown command '" + command + "'");
        }
        m_steps.push_back(step);
    }
    return true;
}
