// SDL_mixer playback of engine voices (see sdl_audio_output.h).
#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/alsa_messages.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sound_decoder.h"
#ifndef __EMSCRIPTEN__
#include "platform/sdl/pcm_sound.h"
#endif
#include "platform/sdl/surface_disposal.h"

namespace zb::sdl {

namespace {

// Turns voices into SDL_mixer calls. start() streams a Music voice from its file unless it is a
// one-shot; other voices go through soundOf(), which finds or decodes the clip, and then play(),
// which gives them a channel. A voice whose clip is still decoding sits in waiting_ until poll()
// starts it. channels_ records which voice holds which mixer channel, and playing_, under the same
// index, is what the mixing callback reads. Nothing sounds before open() succeeds, and close()
// takes down the decoder, the channels and the device in that order.
constexpr int kCarrierFrames = 2048;  // the silent chunk repeated under a clip kept at its own rate
constexpr Uint32 kTailMs = 60;        // a clip's channel runs on this long after its end: never cut short

struct ChunkData {
    std::shared_ptr<DecodedSound> decode;  // until the worker has finished
    Mix_Chunk* chunk = nullptr;            // null, and pcm too: the file could not be decoded (reported once)
    std::shared_ptr<PcmSound> pcm;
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
        playing_.reset();
        if (carrier_) Mix_FreeChunk(carrier_);
        carrier_ = nullptr;
        stopMusic();
        finishDisposals();  // sounds let go are freed while the mixer still has its channels
        Mix_CloseAudio();
        Mix_Quit();
        channels_.clear();
        life_ = std::make_shared<int>(0);  // clips decoded for this device are decoded again
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (triedOpen_) routeAlsaMessagesToLog(nullptr);  // the log may go before the library does
    open_ = subsystem_ = false;
}

bool SdlAudioOutput::open() {
    if (triedOpen_) return open_;
    triedOpen_ = true;
    routeAlsaMessagesToLog(log_);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(log_, LogLevel::Warning, std::string("sound: no audio system, the game runs silent: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    int formats = Mix_Init(MIX_INIT_OGG);
    if (!(formats & MIX_INIT_OGG)) logLine(log_, LogLevel::Warning, std::string("sound: no OGG decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(log_, LogLevel::Warning, std::string("sound: no audio device, the game runs silent: ") + Mix_GetError());
        Mix_Quit();
        return false;
    }
    open_ = true;
    // The mixer marks a paused channel with the tick count it was paused at, and a mark of 0
    // reads as not paused: a pause in SDL's first millisecond would not hold. Wait it out once.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    channelCount_ = Mix_AllocateChannels(channelCount_);
    channels_.assign(size_t(channelCount_), Channel{});
#ifndef __EMSCRIPTEN__
    Uint16 format = 0;
    if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) && format == AUDIO_S16SYS && deviceChannels_ > 0) {
        silence_.assign(size_t(kCarrierFrames) * size_t(deviceChannels_), 0);
        carrier_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()), Uint32(silence_.size() * 2));
        if (carrier_) {
            ownFormat_ = true;
            playing_ = std::make_unique<Playing[]>(size_t(channelCount_));
        }
    }
    decoder_ = std::make_unique<SoundDecoder>(ownFormat_);  // the page has one thread: it decodes when played
#endif
    return true;
}

void SdlAudioOutput::prefetch(const AudioClip& clip) {
    if (!open_ || !decoder_ || clip.file.empty()) return;
    // Already decoded, or being decoded, for this device. Data left from another life falls
    // through and is replaced.
    if (auto* data = static_cast<ChunkData*>(clip.backendData.get()); data && data->owner.lock() == life_) return;
    auto data = std::make_shared<ChunkData>();
    data->owner = life_;
    data->decode = decoder_->start(clip.file);
    clip.backendData = std::move(data);
}

SdlAudioOutput::Decoded SdlAudioOutput::soundOf(const AudioClip& clip, bool& pending) {
    pending = false;
    auto* data = static_cast<ChunkData*>(clip.backendData.get());
    if (!data || data->owner.lock() != life_) {
        // Not met before (no scene named it): decoded here and now.
        auto fresh = std::make_shared<ChunkData>();
        fresh->owner = life_;
        fresh->decode = std::make_shared<DecodedSound>(clip.file, ownFormat_);
        data = fresh.get();
        clip.backendData = std::move(fresh);
        data->decode->run();
    }
    if (data->decode) {
        if (!data->decode->done()) {
            pending = true;
            return {};
        }
        data->pcm = data->decode->takeOwnFormat();
        data->chunk = data->decode->take();
        if (!data->chunk && !data->pcm)
            logLine(log_, LogLevel::Error,
                    "sound " + clip.path + " (" + clip.file + ") cannot be decoded: " + data->decode->error());
        data->decode.reset();
    }
    return {data->chunk, data->pcm};
}

// Only looks: a decode that has finished but was not yet collected by soundOf() still counts as 0.
size_t SdlAudioOutput::decodedBytes(const AudioClip& clip) {
    auto* data = static_cast<ChunkData*>(clip.backendData.get());
    if (!data) return 0;
#ifndef __EMSCRIPTEN__
    if (data->pcm) return data->pcm->bytes();
#endif
    return data->chunk ? data->chunk->alen : 0;
}

void SdlAudioOutput::mixPlaying(int, void* stream, int bytes, void* playing) {
#ifndef __EMSCRIPTEN__
    auto* p = static_cast<Playing*>(playing);
    auto* out = static_cast<std::int16_t*>(stream);
    // Two bytes a sample: 4096 bytes on a stereo device are 4096 / (2 * 2) = 1024 frames.
    int frames = bytes / (2 * p->deviceChannels);
    if (!p->sound) {
        std::fill(out, out + bytes / 2, std::int16_t(0));
        return;
    }
    PcmSound::Cursor c{p->at, p->step, p->loop};
    p->sound->mixInto(c, out, frames, p->deviceChannels);
    // Saved so that the next call carries on from here; the position within the silent carrier
    // does not matter.
    p->at = c.at;
#else
    (void)stream, (void)bytes, (void)playing;
#endif
}

void SdlAudioOutput::releaseFinished() {
    // Forget channels that finished by themselves so their voice ids and sounds do not linger.
    for (int i = 0; i < channelCount_; ++i) {
        // Mix_Playing also counts paused channels, so pausing the game does not make their voices
        // look finished.
        if (!channels_[size_t(i)].voice || Mix_Playing(i)) continue;
        channels_[size_t(i)] = Channel{};
        if (playing_ && playing_[size_t(i)].sound) {
            playing_[size_t(i)].sound.reset();  // its effect went with the channel's end
        }
    }
}

void SdlAudioOutput::poll() {
    if (open_) releaseFinished();
    // i advances only past a voice still pending, since erasing shifts the next one into its
    // place. A voice whose decode failed is removed as well and plays nothing.
    for (size_t i = 0; i < waiting_.size();) {
        bool pending = false;
        Decoded sound = soundOf(*waiting_[i].clip, pending);
        if (pending) {
            ++i;
            continue;
        }
        Voice v = std::move(waiting_[i]);
        waiting_.erase(waiting_.begin() + long(i));
        if (sound) play(v, sound);
    }
}

void SdlAudioOutput::applyVolume(int channel) {
    const Channel& c = channels_[size_t(channel)];
    // The product is clamped, not the voice's own volume. With group 0.5 and voice 0.5, v is 0.25,
    // which is 32 of SDL_mixer's 128.
    float v = std::clamp(groupVolume_[static_cast<int>(c.group)] * c.volume, 0.0f, 1.0f);
    Mix_Volume(channel, int(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudioOutput::startMusic(const Voice& v) {
    stopMusic();
    music_ = Mix_LoadMUS(v.clip->file.c_str());
    if (!music_) {
        logLine(log_, LogLevel::Error,
                "music " + v.clip->path + " (" + v.clip->file + ") cannot be opened: " + Mix_GetError());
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
    // One-shot voices of the music group take a channel like effects, so they do not cut off the
    // streamed track.
    if (v.group == AudioGroup::Music && !v.oneShot) {
        startMusic(v);
        return;
    }
    bool pending = false;
    Decoded sound = soundOf(*v.clip, pending);
    if (pending) {
        waiting_.push_back(v);  // started by poll() once its decode is done, a frame or two on
        return;
    }
    if (sound) play(v, sound);
}

void SdlAudioOutput::play(const Voice& v, const Decoded& sound) {
    releaseFinished();
    int ch = -1;
#ifndef __EMSCRIPTEN__
    if (sound.pcm && playing_) {
        // A free channel, told what to play before it starts.
        for (int i = 0; i < channelCount_ && ch < 0; ++i)
            if (!channels_[size_t(i)].voice && !Mix_Playing(i)) ch = i;
        if (ch >= 0) {
            Playing& p = playing_[size_t(ch)];
            PcmSound::Cursor c = sound.pcm->cursorFor(deviceRate_, v.loop);
            p = Playing{sound.pcm, 0, c.step, v.loop, deviceChannels_};  // no effect reads it yet
            int ms = v.loop ? -1 : int(sound.pcm->seconds() * 1000) + int(kTailMs);
            if (!Mix_RegisterEffect(ch, mixPlaying, nullptr, &p) || Mix_PlayChannelTimed(ch, carrier_, -1, ms) != ch) {
                Mix_HaltChannel(ch);
                p.sound.reset();
                ch = -1;
            }
        }
    } else
#endif
        if (sound.chunk) {
        ch = Mix_PlayChannel(-1, sound.chunk, v.loop ? -1 : 0);
    }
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
    // Id 0 marks a free channel and would match the first of them. Streamed music and waiting
    // voices have no channel here and give -1.
    if (!voiceId) return -1;
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].voice == voiceId) return i;
    return -1;
}

void SdlAudioOutput::stop(unsigned long long voiceId) {
    // A voice still waiting has no channel yet; without this, poll() would start it after it was
    // stopped.
    std::erase_if(waiting_, [&](const Voice& w) { return w.id == voiceId; });
    if (voiceId && voiceId == musicVoice_) {
        stopMusic();
        return;
    }
    int ch = channelOf(voiceId);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[size_t(ch)] = Channel{};
    if (playing_) playing_[size_t(ch)].sound.reset();  // halted: its effect is gone
}

void SdlAudioOutput::setPaused(bool paused) {
    if (paused == paused_) return;
    // Remembered even with no device open, as play() and startMusic() consult it for what starts
    // later.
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
    // groupVolume_ has three entries, so any other group value is ignored.
    if (gi < 0 || gi > 2) return;
    // Stored even before the device opens; channels_ is empty then, and voices started later pick
    // the value up.
    groupVolume_[gi] = std::clamp(volume, 0.0f, 1.0f);
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].voice && channels_[size_t(i)].group == g) applyVolume(i);
    if (g == AudioGroup::Music && open_) applyMusicVolume();
}

}  // namespace zb::sdl
