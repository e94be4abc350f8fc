// Small sound files for the placeholder assets: 16-bit mono PCM written as
// WAV, and as MP3 when the LAME encoder library is present on the system
// (libmp3lame.so.0, loaded at run time; SDL_mixer on Debian decodes MP3).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SoundWriter
{
public:
    static constexpr int kRate = 22050;

    // A warning tone: three short beeps.
    static std::vector<int16_t> WarningTone();
    // A quiet looping tune of some seconds.
    static std::vector<int16_t> BackgroundTune();

    static bool WriteWav(const std::string& path, const std::vector<int16_t>& samples);
    // False when no encoder is available or the file cannot be written.
    static bool WriteMp3(const std::string& path, const std::vector<int16_t>& samples);
    static bool Mp3EncoderAvailable();
};
