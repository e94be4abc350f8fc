// soak-player: writes the random player's input script for a long headless run.
//   soak-player --room-kind K --seconds S [--seed N]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/soak/SoakPlayer.h"

int main(int argc, char** argv)
{
    int room = 2;
    double seconds = 60.0;
    unsigned long long seed = 1;
    // Options come in pairs of name and value; a last name without a value is not read here and is
    // caught by the parity test after the loop.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--room-kind")
            room = std::atoi(value);
        else if (name == "--seconds")
            seconds = std::atof(value);
        else if (name == "--seed")
            seed = std::strtoull(value, nullptr, 10);
        else {
            std::fprintf(stderr, "soak-player: unknown option '%s'\n", name.c_str());
            return 2;
        }
    }
    // With the program name, whole pairs make argc odd: --seconds 60 gives 3. atof returns 0 for
    // text that is no number, so such a length ends here too.
    if (argc % 2 == 0 || seconds <= 0.0) {
        std::fprintf(stderr, "usage: soak-player --room-kind K --seconds S [--seed N]\n");
        return 2;
    }
    std::fputs(SoakPlayer(room, seed).Script(seconds).c_str(), stdout);
    return 0;
}
