// The input script and the command line under the fuzzer. The first byte
// chooses which: a script text, or arguments (the rest split at zero bytes).
// Whatever is given, the reader says yes with steps that make sense, or no
// with a reason (a script's names its line).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/tablehost/InputScript.h"
#include "platform/tablehost/TablehostOptions.h"

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void Script(const std::string& text)
{
    InputScript script;
    std::string error;
    if (!script.Parse(text, "fuzz", error)) {
        if (error.rfind("fuzz:", 0) != 0 || error.find('\n') != std::string::npos)
            Fail("a refused script said \"" + error + "\"");
        return;
    }
    if (!error.empty())
        Fail("a script taken said \"" + error + "\"");
    int line = 0;
    for (const InputScript::Step& s : script.Steps()) {
        if (s.line <= line)
            Fail("step of line " + std::to_string(s.line) + " after line " + std::to_string(line));
        line = s.line;
        if (s.kind == InputScript::Step::Kind::Key && s.key == 0)
            Fail("a key step of no key on line " + std::to_string(s.line));
        if (s.kind == InputScript::Step::Kind::Wait && s.ms < 0)
            Fail("a wait of " + std::to_string(s.ms) + " ms on line " + std::to_string(s.line));
    }
}

void CommandLine(const std::string& text)
{
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\0') {
            args.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    TablehostOptions options;
    std::string error;
    const TablehostOptions::ParseResult result = TablehostOptions::Parse(args, options, error);
    if (result == TablehostOptions::ParseResult::Error) {
        if (error.empty())
            Fail("a command line was refused with no reason");
        return;
    }
    const int k = options.roomKind;
    if (!(k >= 1 && k <= 5) && k != 10)
        Fail("room kind " + std::to_string(k) + " taken");
    if (options.EffectiveFps() <= 0)
        Fail("frame rate " + std::to_string(options.EffectiveFps()) + " taken");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        Script(text);
    else
        CommandLine(text);
    return 0;
}
