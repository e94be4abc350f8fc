// lottery-client: the game client in a window (or headless), against the built-in
// game server. See --help.
#include <cstdio>
#include <exception>
#include <string>

#include "client/app/CGameClientApp.h"
#include "gui/src/exception.h"
#include "platform/afx/CWinApp.h"
#include "platform/tablehost/FatalReport.h"
#include "platform/tablehost/StartupTimes.h"
#include "platform/tablehost/TablehostOptions.h"
#include "platform/tablehost/TerminationSignals.h"

int main(int argc, char** argv)
{
    StartupTimes::Instance().Begin();
    std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "lottery-client";
    size_t slash = program.rfind('/');
    if (slash != std::string::npos)
        program = program.substr(slash + 1);

    TablehostOptions options;
    std::string error;
    switch (TablehostOptions::Parse(argc, argv, options, error)) {
    case TablehostOptions::ParseResult::Help:
        std::fputs(TablehostOptions::Usage(program).c_str(), stdout);
        return 0;
    case TablehostOptions::ParseResult::Error:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", program.c_str(), error.c_str(),
                     program.c_str());
        return 2;
    case TablehostOptions::ParseResult::Ok:
        break;
    }
    // Before any thread or SDL starts: SIGINT and SIGTERM end the client even
    // while its start-up is blocked.
    const TerminationSignals terminationSignals;
    theApp.SetOptions(options);
    try {
        return AfxWinMain();
    } catch (const gui::Exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), FatalReport::Describe(e).c_str());
        return 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 3;
    }
}
