// Sound effects and background music through SDL_mixer. Without an audio
// device the client stays silent and says so once.
//
// The background-music list ("Morvaleth/config/backmusic.xml") is our own
// format: a <backmusic> element holding one <music file="..."/> per piece,
// named as the code names its files ("Morvaleth/Sounds/..."); the pieces play
// in list order and then start again from the first.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class SdlSound
{
public:
    static SdlSound& Instance();

    // Opens the audio device. useDevice false (headless runs, tests) stays
    // silent on purpose. A failure is said once on stderr; every later call
    // is then silent and harmless.
    bool Open(bool useDevice = true);
    void Close();
    bool IsOpen() const { return mOpen; }

    // Plays a sound file once (or looped). The name is tried as given, then
    // with its extension replaced by ".wav" (the generated placeholder sounds
    // are WAV where no MP3 encoder was at hand). volume is 0..100.
    // False when the sound is off, silent or the file cannot be read.
    bool PlaySound(const std::string& name, bool loop = false, int volume = 100);

    // Reads the music list and starts its first piece; false when the list
    // cannot be read or holds no playable piece.
    bool LoadBackMusic(const std::string& listName);
    void StopMusic();
    // 0..100.
    void SetBgVolume(float volume);
    float BgVolume() const { return mBgVolume; }

    // Sound effects on or off (the settings dialog's switch).
    void EnableSound(bool enable);
    bool IsSoundEnabled() const { return mSoundEnabled; }
    void EnableMusic(bool enable);
    bool IsMusicEnabled() const { return mMusicEnabled; }

    // Called once a frame: moves on to the next piece when one has ended.
    void Update();

    // The list last read, as file names of the code's spelling.
    const std::vector<std::string>& MusicList() const { return mMusicList; }
    // The entries of a music list text.
    static std::vector<std::string> ParseMusicList(const std::string& text);

    // The file a sound name is played from: the name itself when anything is
    // there, else the same name with ".wav"; empty when neither is there.
    // Only a regular file is read from it.
    static std::string FindSoundFile(const std::string& name);

private:
    SdlSound() = default;
    ~SdlSound();
    void StartPiece(size_t index);
    void SaySilentOnce(const std::string& why);

    bool mOpen = false;
    bool mOwnsAudio = false;
    bool mSaidSilent = false;
    bool mSoundEnabled = true;
    bool mMusicEnabled = true;
    float mBgVolume = 100.0f;
    std::map<std::string, Mix_Chunk*> mChunks;
    std::map<std::string, bool> mReported;
    std::vector<std::string> mMusicList;
    size_t mCurrentPiece = 0;
    Mix_Music* mMusic = nullptr;
};
