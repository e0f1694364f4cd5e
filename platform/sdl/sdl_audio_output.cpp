// SDL_mixer playback of engine voices (see sdl_audio_output.h).
#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sound_decoder.h"
#include "platform/sdl/surface_disposal.h"

namespace zb::sdl {

namespace {

struct ChunkData {
    std::shared_ptr<DecodedSound> decode;  // until the worker has finished
    Mix_Chunk* chunk = nullptr;  // null: the file could not be decoded (reported once)
    std::weak_ptr<int> owner;
    ChunkData() = default;
    ChunkData(const ChunkData&) = delete;
    ChunkData& operator=(const ChunkData&) = delete;
    ~ChunkData() { disposeChunk(chunk); }
};

}  // namespace

SdlAudioOutput::SdlAudioOutput(Log* log, int channels) : log_(log), channelCount_(std::max(1, channels)) {}

SdlAudioOutput::~SdlAudioOutput() { close(); }

void SdlAudioOutput::close() {
    waiting_.clear();
    decoder_.reset();  // its worker ends before the mixer it decodes for
    if (open_) {
        Mix_HaltChannel(-1);
        stopMusic();
        finishDisposals();  // sounds let go are freed while the mixer still has its channels
        Mix_CloseAudio();
        Mix_Quit();
        channels_.clear();
        life_ = std::make_shared<int>(0);  // clips decoded for this device are decoded again
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = subsystem_ = false;
}

bool SdlAudioOutput::open() {
    if (triedOpen_) return open_;
    triedOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(log_, LogLevel::Warning, std::string("sound: no audio system, the game runs silent: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    int formats = Mix_Init(MIX_INIT_OGG);
    if (!(formats & MIX_INIT_OGG))
        logLine(log_, LogLevel::Warning, std::string("sound: no OGG decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(log_, LogLevel::Warning, std::string("sound: no audio device, the game runs silent: ") + Mix_GetError());
        Mix_Quit();
        return false;
    }
    open_ = true;
#ifndef __EMSCRIPTEN__
    decoder_ = std::make_unique<SoundDecoder>();  // the page has one thread: it decodes when played
#endif
    channelCount_ = Mix_AllocateChannels(channelCount_);
    channels_.assign(size_t(channelCount_), Channel{});
    return true;
}

void SdlAudioOutput::prefetch(const AudioClip& clip) {
    if (!open_ || !decoder_ || clip.file.empty()) return;
    if (auto* data = static_cast<ChunkData*>(clip.backendData.get()); data && data->owner.lock() == life_) return;
    auto data = std::make_shared<ChunkData>();
    data->owner = life_;
    data->decode = decoder_->start(clip.file);
    clip.backendData = std::move(data);
}

Mix_Chunk* SdlAudioOutput::chunkOf(const AudioClip& clip, bool& pending) {
    pending = false;
    auto* data = static_cast<ChunkData*>(clip.backendData.get());
    if (!data || data->owner.lock() != life_) {
        // Not met before (no scene named it): decoded here and now.
        auto fresh = std::make_shared<ChunkData>();
        fresh->owner = life_;
        fresh->decode = std::make_shared<DecodedSound>(clip.file);
        data = fresh.get();
        clip.backendData = std::move(fresh);
        data->decode->run();
    }
    if (data->decode) {
        if (!data->decode->done()) {
            pending = true;
            return nullptr;
        }
        data->chunk = data->decode->take();
        if (!data->chunk)
            logLine(log_, LogLevel::Error, "sound " + clip.path + " (" + clip.file + ") cannot be decoded: " + data->decode->error());
        data->decode.reset();
    }
    return data->chunk;
}

void SdlAudioOutput::poll() {
    for (size_t i = 0; i < waiting_.size();) {
        bool pending = false;
        Mix_Chunk* chunk = chunkOf(*waiting_[i].clip, pending);
        if (pending) {
            ++i;
            continue;
        }
        Voice v = std::move(waiting_[i]);
        waiting_.erase(waiting_.begin() + long(i));
        if (chunk) play(v, chunk);
    }
}

void SdlAudioOutput::applyVolume(int channel) {
    const Channel& c = channels_[size_t(channel)];
    float v = std::clamp(groupVolume_[static_cast<int>(c.group)] * c.volume, 0.0f, 1.0f);
    Mix_Volume(channel, int(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudioOutput::startMusic(const Voice& v) {
    stopMusic();
    music_ = Mix_LoadMUS(v.clip->file.c_str());
    if (!music_) {
        logLine(log_, LogLevel::Error, "music " + v.clip->path + " (" + v.clip->file + ") cannot be opened: " + Mix_GetError());
        return;
    }
    musicVoice_ = v.id;
    musicVolume_ = v.volume;
    applyMusicVolume();
    if (Mix_PlayMusic(music_, v.loop ? -1 : 1) != 0) {
        logLine(log_, LogLevel::Warning, "music " + v.clip->path + " not played: " + Mix_GetError());
        stopMusic();
        return;
    }
    if (paused_) Mix_PauseMusic();
}

void SdlAudioOutput::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicVoice_ = 0;
}

void SdlAudioOutput::applyMusicVolume() {
    float v = groupVolume_[static_cast<int>(AudioGroup::Music)] * musicVolume_;
    Mix_VolumeMusic(int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioOutput::start(const Voice& v) {
    if (!open_ || !v.clip) return;
    if (v.group == AudioGroup::Music && !v.oneShot) {
        startMusic(v);
        return;
    }
    bool pending = false;
    Mix_Chunk* chunk = chunkOf(*v.clip, pending);
    if (pending) {
        waiting_.push_back(v);  // started by poll() once its decode is done, a frame or two on
        return;
    }
    if (chunk) play(v, chunk);
}

void SdlAudioOutput::play(const Voice& v, Mix_Chunk* chunk) {
    // Forget channels that finished by themselves so their voice ids do not linger.
    for (int i = 0; i < channelCount_; ++i)
        if (channels_[size_t(i)].voice && !Mix_Playing(i)) channels_[size_t(i)] = Channel{};
    int ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    if (ch < 0 || ch >= channelCount_) {
        if (busyReports_++ % 100 == 0)
            logLine(log_, LogLevel::Warning, "sound " + v.clip->path + " not played, every channel busy: " + Mix_GetError());
        return;
    }
    channels_[size_t(ch)] = Channel{v.id, v.group, v.volume};
    applyVolume(ch);
    if (paused_) Mix_Pause(ch);
}

int SdlAudioOutput::channelOf(unsigned long long voiceId) const {
    if (!voiceId) return -1;
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].voice == voiceId) return i;
    return -1;
}

void SdlAudioOutput::stop(unsigned long long voiceId) {
    std::erase_if(waiting_, [&](const Voice& w) { return w.id == voiceId; });
    if (voiceId && voiceId == musicVoice_) {
        stopMusic();
        return;
    }
    int ch = channelOf(voiceId);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[size_t(ch)] = Channel{};
}

void SdlAudioOutput::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudioOutput::setGroupVolume(AudioGroup g, float volume) {
    int gi = static_cast<int>(g);
    if (gi < 0 || gi > 2) return;
    groupVolume_[gi] = std::clamp(volume, 0.0f, 1.0f);
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].voice && channels_[size_t(i)].group == g) applyVolume(i);
    if (g == AudioGroup::Music && open_) applyMusicVolume();
}

}  // namespace zb::sdl
