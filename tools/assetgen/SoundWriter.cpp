/*
 * Synthesises short tunes as mono 16-bit samples and writes them as WAV or MP3. AddNote mixes
 * decaying tones into a sample buffer, from which WarningTone and BackgroundTune build their
 * sounds; the writers take such a buffer at the rate kRate. WAV needs nothing but the standard
 * library, while MP3 goes through LAME, loaded at run time, so the program starts without it and
 * Mp3EncoderAvailable tells whether WriteMp3 can work.
 */
#include "tools/assetgen/SoundWriter.h"

#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace
{
    constexpr double kPi = 3.14159265358979323846;

    // Adds a note on top of what the buffer already holds, so notes may overlap, and lengthens the
    // buffer with silence if the note runs past its end.
    void AddNote(std::vector<int16_t>& out, size_t start, double seconds, double freq, double amplitude)
    {
        const size_t n = static_cast<size_t>(seconds * SoundWriter::kRate);
        if (out.size() < start + n)
            out.resize(start + n, 0);
        for (size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / SoundWriter::kRate;
            // Short attack, exponential decay: a soft plucked tone.
            double env = std::min(1.0, t / 0.01) * std::exp(-3.5 * t / seconds);
            // The tone plus its octave at 0.3. Their sum cannot exceed 1.3, which the next line
            // divides out, so a single note with amplitude 1 stays within 16 bits.
            double v = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t);
            double s = out[start + i] + amplitude * env * v * 32767.0 / 1.3;
            // Overlapping notes can add up beyond the range; without the clamp the conversion to
            // int16_t would go wrong.
            out[start + i] = static_cast<int16_t>(std::max(-32767.0, std::min(32767.0, s)));
        }
    }

    // Writes the low byte first, as WAV wants, whatever the byte order of the machine.
    void Put32(std::ofstream& out, uint32_t v)
    {
        char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
        out.write(b, 4);
    }

    void Put16(std::ofstream& out, uint16_t v)
    {
        char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
        out.write(b, 2);
    }

    // The few entry points of the LAME encoder used here.
    struct Lame
    {
        using Init = void* (*)();
        using SetInt = int (*)(void*, int);
        using InitParams = int (*)(void*);
        using Encode = int (*)(void*, const short*, const short*, int, unsigned char*, int);
        using Flush = int (*)(void*, unsigned char*, int);
        using Close = int (*)(void*);

        void* library = nullptr;
        Init init = nullptr;
        SetInt setRate = nullptr;
        SetInt setChannels = nullptr;
        SetInt setBitrate = nullptr;
        SetInt setMode = nullptr;
        SetInt setQuality = nullptr;
        InitParams initParams = nullptr;
        Encode encode = nullptr;
        Flush flush = nullptr;
        Close close = nullptr;

        // Loads the library on the first call and keeps the result, success or not. It is never
        // unloaded, because the function pointers lead into it.
        static Lame& Get()
        {
            static Lame lame = Load();
            return lame;
        }

        // A library that lacks even one entry point counts as unavailable, so WriteMp3 need not
        // test each pointer.
        bool Ok() const
        {
            return library && init && setRate && setChannels && setBitrate && setMode && setQuality && initParams &&
                   encode && flush && close;
        }

        static Lame Load()
        {
            Lame l;
            l.library = dlopen("libmp3lame.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!l.library)
                return l;
            // The casts are unchecked: each type above must match the C signature of the LAME
            // function named here.
            l.init = reinterpret_cast<Init>(dlsym(l.library, "lame_init"));
            l.setRate = reinterpret_cast<SetInt>(dlsym(l.library, "lame_set_in_samplerate"));
            l.setChannels = reinterpret_cast<SetInt>(dlsym(l.library, "lame_set_num_channels"));
            l.setBitrate = reinterpret_cast<SetInt>(dlsym(l.library, "lame_set_brate"));
            l.setMode = reinterpret_cast<SetInt>(dlsym(l.library, "lame_set_mode"));
            l.setQuality = reinterpret_cast<SetInt>(dlsym(l.library, "lame_set_quality"));
            l.initParams = reinterpret_cast<InitParams>(dlsym(l.library, "lame_init_params"));
            l.encode = reinterpret_cast<Encode>(dlsym(l.library, "lame_encode_buffer"));
            l.flush = reinterpret_cast<Flush>(dlsym(l.library, "lame_encode_flush"));
            l.close = reinterpret_cast<Close>(dlsym(l.library, "lame_close"));
            return l;
        }
    };
}

std::vector<int16_t> SoundWriter::WarningTone()
{
    std::vector<int16_t> out;
    // Beeps start at 0, 0.16 and 0.32 s and last 0.12 s, leaving gaps of 0.04 s. With the 0.05 s
    // of silence added below, the whole takes about 0.49 s.
    for (int i = 0; i < 3; ++i)
        AddNote(out, static_cast<size_t>(i * 0.16 * kRate), 0.12, 1046.5, 0.6);
    out.resize(out.size() + kRate / 20, 0);
    return out;
}

std::vector<int16_t> SoundWriter::BackgroundTune()
{
    // A pentatonic phrase, one note every quarter second, eight seconds long.
    static const double scale[] = {392.0, 440.0, 523.25, 587.33, 659.25, 783.99, 659.25, 587.33};
    static const int melody[] = {0, 2, 3, 4, 3, 2, 1, 0, 2, 4, 5, 4, 3, 2, 3, 0,
                                 1, 2, 4, 3, 2, 1, 2, 0, 4, 5, 6, 4, 3, 1, 2, 0};
    std::vector<int16_t> out(static_cast<size_t>(8.0 * kRate), 0);
    const size_t step = kRate / 4;
    for (size_t i = 0; i < sizeof(melody) / sizeof(melody[0]); ++i) {
        // Each note lasts 0.45 s but the next starts after 0.25 s, so they ring into each other.
        // Every fourth one also gets a longer, quieter note an octave lower.
        AddNote(out, i * step, 0.45, scale[melody[i]], 0.22);
        if (i % 4 == 0)
            AddNote(out, i * step, 0.9, scale[melody[i]] / 2, 0.15);
    }
    // The last note starts at 7.75 s and makes the buffer grow to about 8.2 s; this cuts it back
    // to eight seconds.
    out.resize(static_cast<size_t>(8.0 * kRate));
    return out;
}

bool SoundWriter::WriteWav(const std::string& path, const std::vector<int16_t>& samples)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size of everything after these first 8 bytes: 100 samples are 200 data bytes, so 236 is
    // written here and the file is 244 bytes long.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

bool SoundWriter::Mp3EncoderAvailable()
{
    return Lame::Get().Ok();
}

bool SoundWriter::WriteMp3(const std::string& path, const std::vector<int16_t>& samples)
{
    Lame& lame = Lame::Get();
    if (!lame.Ok())
        return false;
    void* encoder = lame.init();
    if (!encoder)
        return false;
    // The settings must come before initParams, which puts them into effect. From here on each way
    // out has to close the encoder.
    lame.setRate(encoder, kRate);
    lame.setChannels(encoder, 1);
    lame.setMode(encoder, 3); // mono
    lame.setBitrate(encoder, 48);
    lame.setQuality(encoder, 5);
    if (lame.initParams(encoder) < 0) {
        lame.close(encoder);
        return false;
    }
    // Room for LAME's worst case of 1.25 bytes per sample plus 7200, and more for the flush, which
    // writes into the same buffer. 1000 samples give 1250 + 7200 + 16384 = 24834 bytes.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 16384);
    int n = lame.encode(encoder, samples.data(), samples.data(), static_cast<int>(samples.size()), mp3.data(),
                        static_cast<int>(mp3.size()));
    if (n < 0) {
        lame.close(encoder);
        return false;
    }
    // The encoder holds back its last frames until flushed. They go right behind the first n
    // bytes, so the file is n + m bytes long.
    int m = lame.flush(encoder, mp3.data() + n, static_cast<int>(mp3.size()) - n);
    lame.close(encoder);
    if (m < 0)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Opened only after encoding has succeeded, so a failed encode does not touch an existing
    // file.
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(mp3.data()), n + m);
    return static_cast<bool>(out);
}
