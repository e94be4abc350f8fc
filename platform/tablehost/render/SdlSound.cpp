/*
 * Plays effect files by name and a looping list of background music through SDL_mixer, all from
 * one shared object. A name is resolved under the data root, opened as a DataFile and handed over
 * as an SDL stream. Effects stay loaded in a cache until Close, while just one piece of music is
 * held at a time. Nothing sounds before Open succeeds, but volume, switches and the music list can
 * be set earlier and are kept. When a piece ends, the mixer's callback raises gPieceEnded, and the
 * next Update starts the following piece.
 */
#include "platform/tablehost/render/SdlSound.h"

#include "platform/tablehost/render/DataFile.h"
#include "platform/tablehost/render/DataRoot.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <atomic>
#include <cstdio>
#include <sys/stat.h>

namespace
{
    // Atomic because the audio thread sets it while Update reads it; outside the class because the
    // mixer's hook is a plain function without a context pointer.
    std::atomic<bool> gPieceEnded{false};

    // Runs on the audio thread: only raise a flag; Update moves on.
    void OnMusicFinished()
    {
        gPieceEnded = true;
    }

    // Something is at the path (what it is, DataFile tells when it is read).
    bool FileExists(const std::string& path)
    {
        struct stat st;
        // A directory counts too, and then FindSoundFile does not go on to the ".wav" name.
        return stat(path.c_str(), &st) == 0;
    }

    // SDL's stream over a data file that is open, handed over; null with why
    // set when the file cannot be read.
    SDL_RWops* StreamOf(DataFile& file, std::string& why)
    {
        FILE* stream = file.ReleaseStream();
        if (!stream) {
            why = file.Failure();
            return nullptr;
        }
        // SDL_TRUE makes the stream close the FILE along with itself. Only when no stream comes
        // back is the FILE still ours to close.
        SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
        if (!rw) {
            why = SDL_GetError();
            std::fclose(stream);
        }
        return rw;
    }

    // ALSA prints every failed step of finding a device on stderr by itself
    // (eight lines where there is no sound card). SDL hands the reason on in
    // its own error text, which the client says in one line, so ALSA's own
    // printing is turned off while the sound is in use.
    void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

    void QuietAlsa(bool quiet)
    {
        // A null handler brings back ALSA's default printing.
        snd_lib_error_set_handler(quiet ? IgnoreAlsaError : nullptr);
    }

    int MixVolume(float percent)
    {
        // Written as a negation so that NaN also ends up as 0.
        if (!(percent > 0.0f))
            return 0;
        if (percent >= 100.0f)
            return MIX_MAX_VOLUME;
        // MIX_MAX_VOLUME is 128, so 50 percent gives 64. The fraction is cut off: 0.5 percent
        // gives 0.64 and thus silence.
        return static_cast<int>(percent * MIX_MAX_VOLUME / 100.0f);
    }
}

SdlSound& SdlSound::Instance()
{
    static SdlSound sound;
    return sound;
}

SdlSound::~SdlSound()
{
    Close();
}

void SdlSound::SaySilentOnce(const std::string& why)
{
    if (mSaidSilent)
        return;
    mSaidSilent = true;
    std::fprintf(stderr, "sound: %s; the client stays silent\n", why.c_str());
}

bool SdlSound::Open(bool useDevice)
{
    if (mOpen)
        return true;
    if (!useDevice) {
        mSaidSilent = true; // silent on purpose: nothing to say
        return false;
    }
    QuietAlsa(true);
    // The audio subsystem may already be running for someone else; mOwnsAudio records that it was
    // started here, and only then is it shut down here.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SaySilentOnce(std::string("no audio device (") + SDL_GetError() + ")");
            QuietAlsa(false);
            return false;
        }
        mOwnsAudio = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // 1024 sample frames at 44100 Hz make a buffer of about 23 ms.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SaySilentOnce(std::string("no audio device (") + Mix_GetError() + ")");
        Mix_Quit();
        if (mOwnsAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            mOwnsAudio = false;
        }
        QuietAlsa(false);
        return false;
    }
    // Up to 16 effects sound at once; with all channels busy, PlaySound returns false.
    Mix_AllocateChannels(16);
    Mix_HookMusicFinished(OnMusicFinished);
    mOpen = true;
    Mix_VolumeMusic(MixVolume(mBgVolume));
    return true;
}

void SdlSound::Close()
{
    mSaidSilent = false; // a later Open says its own failure
    if (!mOpen)
        return;
    // Unhooked first, since halting the music calls the hook and would raise gPieceEnded.
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (mMusic) {
        Mix_FreeMusic(mMusic);
        mMusic = nullptr;
    }
    for (auto& chunk : mChunks)
        if (chunk.second)
            Mix_FreeChunk(chunk.second);
    // Failed loads are forgotten as well, so they are tried again after a new Open. mReported is
    // kept, so they are not reported twice.
    mChunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (mOwnsAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mOwnsAudio = false;
    }
    QuietAlsa(false);
    mOpen = false;
}

std::string SdlSound::FindSoundFile(const std::string& name)
{
    std::string path = DataRoot::Resolve(name);
    if (FileExists(path))
        return path;
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // Only a dot after the last slash starts an extension: "a.b/click" becomes "a.b/click.wav",
    // "a/click.mp3" becomes "a/click.wav".
    std::string wav = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                          ? path.substr(0, dot) + ".wav"
                          : path + ".wav";
    if (wav != path && FileExists(wav))
        return wav;
    return std::string();
}

bool SdlSound::PlaySound(const std::string& name, bool loop, int volume)
{
    if (!mSoundEnabled || !mOpen)
        return false;
    auto found = mChunks.find(name);
    Mix_Chunk* chunk = nullptr;
    if (found != mChunks.end()) {
        chunk = found->second;
    } else {
        std::string file = FindSoundFile(name);
        std::string why;
        if (!file.empty()) {
            DataFile data(file);
            if (SDL_RWops* rw = StreamOf(data, why)) {
                chunk = Mix_LoadWAV_RW(rw, 1); // closes the stream, whatever it gives
                if (!chunk)
                    why = Mix_GetError();
            }
        }
        if (!chunk && !mReported[name]) {
            mReported[name] = true;
            if (file.empty())
                std::fprintf(stderr, "sound: %s not found (looked for %s)\n", name.c_str(),
                             DataRoot::Resolve(name).c_str());
            else
                std::fprintf(stderr, "sound: cannot read %s (%s)\n", file.c_str(), why.c_str());
        }
        // A failure is stored as null, so later calls with this name return false without touching
        // the disk.
        mChunks[name] = chunk;
    }
    if (!chunk)
        return false;
    if (volume < 0)
        volume = 0;
    if (volume > 100)
        volume = 100;
    // The volume belongs to the chunk, not the channel: copies of this sound that are still
    // playing change with it.
    Mix_VolumeChunk(chunk, volume * MIX_MAX_VOLUME / 100);
    return Mix_PlayChannel(-1, chunk, loop ? -1 : 0) >= 0;
}

std::vector<std::string> SdlSound::ParseMusicList(const std::string& text)
{
    std::vector<std::string> files;
    size_t pos = 0;
    // "<backmusic" does not match, because '<' must stand directly before "music".
    while ((pos = text.find("<music", pos)) != std::string::npos) {
        size_t end = text.find('>', pos);
        if (end == std::string::npos)
            break;
        std::string element = text.substr(pos, end - pos);
        // Moved on before any check below, so a skipped element cannot be found again.
        pos = end;
        size_t attr = element.find("file=");
        if (attr == std::string::npos)
            continue;
        attr += 5;
        if (attr >= element.size())
            continue;
        char quote = element[attr];
        if (quote != '"' && quote != '\'')
            continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        size_t close = element.find(quote, attr + 1);
        if (close == std::string::npos)
            continue;
        std::string file = element.substr(attr + 1, close - attr - 1);
        if (!file.empty())
            files.push_back(file);
    }
    return files;
}

bool SdlSound::LoadBackMusic(const std::string& listName)
{
    std::string path = DataRoot::Resolve(listName);
    // Read only when it is a regular file: a FIFO in its place is not waited on.
    DataFile list(path);
    std::string text;
    if (!list.IsOpen() || !list.ReadAll(text)) {
        if (list.Missing())
            std::fprintf(stderr, "sound: music list %s not found\n", path.c_str());
        else
            std::fprintf(stderr, "sound: music list %s cannot be read (%s)\n", path.c_str(), list.Failure().c_str());
        mMusicList.clear();
        return false;
    }
    mMusicList = ParseMusicList(text);
    if (mMusicList.empty()) {
        std::fprintf(stderr, "sound: music list %s names no music\n", path.c_str());
        return false;
    }
    mCurrentPiece = 0;
    // Without a device or with music off, the list is only remembered, and that counts as success.
    if (!mOpen || !mMusicEnabled)
        return true;
    StartPiece(0);
    return mMusic != nullptr;
}

void SdlSound::StartPiece(size_t index)
{
    if (mMusic) {
        Mix_HaltMusic();
        Mix_FreeMusic(mMusic);
        mMusic = nullptr;
    }
    // Cleared after the halt, which raises the flag itself; otherwise the next Update would skip
    // the piece started here.
    gPieceEnded = false;
    // Try each piece once, starting at index, until one plays.
    for (size_t tried = 0; tried < mMusicList.size(); ++tried) {
        // With three pieces and index 2 the order is 2, 0, 1.
        size_t i = (index + tried) % mMusicList.size();
        const std::string& name = mMusicList[i];
        std::string file = FindSoundFile(name);
        std::string why = "file not found";
        Mix_Music* music = nullptr;
        if (!file.empty()) {
            DataFile data(file);
            if (SDL_RWops* rw = StreamOf(data, why)) {
                music = Mix_LoadMUS_RW(rw, 1); // the music keeps the stream and closes it, or closes it now
                if (!music)
                    why = Mix_GetError();
            }
        }
        if (!music) {
            // The prefix keeps music reports apart from effect reports of the same name.
            if (!mReported["music:" + name]) {
                mReported["music:" + name] = true;
                std::fprintf(stderr, "sound: cannot play music %s (%s)\n", name.c_str(), why.c_str());
            }
            continue;
        }
        mMusic = music;
        // The piece that really plays, which may lie past index, so Update continues after it.
        mCurrentPiece = i;
        Mix_VolumeMusic(MixVolume(mBgVolume));
        // A single piece loops by itself; a list moves on in Update.
        Mix_PlayMusic(mMusic, mMusicList.size() == 1 ? -1 : 0);
        return;
    }
}

void SdlSound::StopMusic()
{
    if (mOpen)
        Mix_HaltMusic();
    if (mMusic) {
        Mix_FreeMusic(mMusic);
        mMusic = nullptr;
    }
    // The halt above raised the flag; left set, it would make Update start the next piece.
    gPieceEnded = false;
}

void SdlSound::SetBgVolume(float volume)
{
    if (!(volume > 0.0f))
        volume = 0.0f;
    if (volume > 100.0f)
        volume = 100.0f;
    mBgVolume = volume;
    if (mOpen)
        Mix_VolumeMusic(MixVolume(mBgVolume));
}

void SdlSound::EnableSound(bool enable)
{
    mSoundEnabled = enable;
    // Looped effects end here too, and enabling sound again does not bring them back.
    if (!enable && mOpen)
        Mix_HaltChannel(-1);
}

void SdlSound::EnableMusic(bool enable)
{
    // Enabling music that is already on must not restart the current piece.
    if (enable == mMusicEnabled)
        return;
    mMusicEnabled = enable;
    if (!enable)
        StopMusic();
    else if (mOpen && !mMusicList.empty())
        StartPiece(mCurrentPiece);
}

void SdlSound::Update()
{
    if (!mOpen || !gPieceEnded)
        return;
    gPieceEnded = false;
    // A single piece loops in the mixer and needs no step here. In a list of three, piece 2 is
    // followed by 0.
    if (mMusicEnabled && mMusicList.size() > 1)
        StartPiece((mCurrentPiece + 1) % mMusicList.size());
}
