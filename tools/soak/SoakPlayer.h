// SoakPlayer: a random player for long headless runs. It writes an input script
// (the format of platform/tablehost/InputScript) of clicks on the view's buttons
// and pop-ups, clicks on the betting panel, typed bet counts, bets and pointer
// moves, with waits between them, until the given time of the clock is covered.
// The same seed and room give the same script. It never clicks the return button
// and never opens the settings (F2): the run must last. In the lottery rooms it
// keeps off the my-guesses buttons too, since only the return button leads back
// from that page; room 10 plays the my-guesses page itself.
#pragma once

#include <cstdint>
#include <string>

class SoakPlayer {
public:
    SoakPlayer(int roomKind, uint64_t seed);

    // The script for seconds of the clock.
    std::string Script(double seconds);

    // True when (x, y) falls on the return button (the one click the player never makes).
    static bool OnReturnButton(int x, int y);

private:
    bool Avoided(int x, int y) const;
    uint64_t Next();
    int Between(int low, int high);   // low..high inclusive
    void Click(std::string& out, int x, int y);
    void ClickButton(std::string& out);
    void ClickCloser(std::string& out);
    void ClickPanel(std::string& out);
    void TypeCount(std::string& out);
    void PlaceBet(std::string& out);

    int m_roomKind;
    uint64_t m_state;
};
