// What the command line asks of the frame library: the room, the player, the
// clock, and the test hooks (headless run, script, trace, screenshot).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TablehostOptions {
    int roomKind = 2;                // 1..5 a lottery, 10 the my-guesses room
    int goldField = 0;               // gold selector of the room record
    int subKind = 0;                 // sub-kind of the room record
    int64_t gold = 1000000;          // the player's starting gold
    int matchSeconds = -1;           // match time the server announces; -1: the server's default
    int issueSeconds = -1;           // seconds an issue stays open; -1: the server's default
    bool startGameClock = false;     // start window timer 202 (the 20-second game clock)
    bool headless = false;           // offscreen video, software renderer, virtual time
    double seconds = -1.0;           // run this long on the clock, then close; < 0: until closed
    std::string screenshotPath;      // PNG of the last frame
    std::string scriptPath;          // input script
    std::string tracePath;           // one line per game message
    std::string dataDir;             // folder of the game's files (see DataRootOf); empty: beside the program
    uint32_t seed = 1;               // seed of the simulated server
    bool seedGiven = false;
    int fps = 0;                     // frames per second of the clock; 0: 60 in a window, 30 headless
    bool reportBooks = false;        // print the server's books in one line at the end of the run
    int reportMemorySeconds = 0;     // print the resident memory every this many seconds of the clock; 0: never
    bool help = false;

    // Frames per second actually used.
    int EffectiveFps() const { return fps > 0 ? fps : (headless ? 30 : 60); }

    enum class ParseResult { Ok, Help, Error };

    // Parses argv[1..]; on Error, error holds a one-line reason.
    static ParseResult Parse(const std::vector<std::string>& args, TablehostOptions& out, std::string& error);
    static ParseResult Parse(int argc, char** argv, TablehostOptions& out, std::string& error);

    // The data root for --data-dir DIR: DIR/Morvaleth when that folder exists, else DIR.
    static std::string DataRootOf(const std::string& dir);

    // The --help text.
    static std::string Usage(const std::string& program);
};
