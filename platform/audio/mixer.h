// The engine's model of everything that sounds: one voice per play or one-shot, timed on the
// engine clock. A backend only renders the voices it is told about.
//
// One voice line at a time, and every line a child needs heard whole, when it belongs (the one
// voice policy, all of it here):
// - a voice of the voice group asked for while another voice line sounds waits in the group's
//   short queue and starts, once a frame, when the line before it has ended; a source that
//   plays its own clip again replaces its earlier clip, sounding or waiting;
// - a source's own line (an instruction, the number to reach, the asked word, the reminder) is
//   never cut short by another line: what the child's moves bring waits behind it;
// - what a move brings (a spoken word or number, praise, try-again) is said within kStaleAfter
//   seconds of the move or not at all: a waiting one older than that is dropped;
// - praise goes before the words that wait and, once it has waited kPraiseWait behind words
//   only, cuts them short (a right answer is praised at once); try-again is refused while its source's own line
//   sounds or waits (the wrong answer is then not counted);
// - the win line is never refused.
// Every line refused, replaced, cut or dropped is traced with the reason (event "voice").
// Effects: one clip starts at most once in a frame (two calls in one frame are one sound).
// The ducked group dips and comes back along a short ramp, never in one step.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"

namespace zb {

class AudioSource;

enum class AudioGroup { Voice, Effects, Music };
AudioGroup audioGroupFromName(const std::string& name);
const char* audioGroupName(AudioGroup g);

// What a voice line is to the policy above.
enum class LineKind {
    Line,      // a source's own line: waits its turn, never cut by another line
    Word,      // a one-shot word, letter, number or shape name that a move brings
    Praise,    // a right answer's praise
    TryAgain,  // a wrong answer's try-again
    Win,       // the win line
};
const char* lineKindName(LineKind k);

struct Voice {
    unsigned long long id = 0;
    Weak<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    double start = 0;
    bool oneShot = false;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    LineKind kind = LineKind::Line;
    double latest = 0;  // a waiting line still said until then (0: no limit)
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void start(const Voice& v) = 0;
    virtual void stop(unsigned long long voiceId) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setGroupVolume(AudioGroup g, float volume) = 0;
};

class Mixer {
public:
    // What became of a start.
    enum class Started {
        Now,      // sounding from now on
        Waits,    // a voice line in the queue, behind the line that sounds
        Refused,  // not played: the same effect already started this frame, or the queue is full
    };
    static constexpr size_t kQueueLength = 6;   // voice lines that may wait at once (but the win line)
    static constexpr double kStaleAfter = 1.0;  // seconds a move's line may wait before it belongs to nothing
    static constexpr double kPraiseWait = 0.3;  // seconds praise waits behind words before it cuts them
    static constexpr double kDuckRamp = 0.08;   // seconds for a dip (or its return) to complete

    void setOutput(AudioOutput* out) { out_ = out; }
    Started start(AudioSource* src, std::shared_ptr<const AudioClip> clip, bool oneShot, bool loop, AudioGroup group,
                  float volume, double now, LineKind kind = LineKind::Line);
    // Stops the source's own clip (sounding or waiting); with oneShots also what is layered over
    // it. Returns what was still to be heard (waiting, or sounding and not ended).
    std::vector<Voice> stopSource(const AudioSource* src, bool oneShots, double now = -1);
    // Takes the source's waiting voice lines out of the queue and returns them (nothing sounding stops).
    std::vector<Voice> dropWaiting(const AudioSource* src);
    // The source's own clip sounds or waits for its turn.
    bool isPlaying(const AudioSource* src, double now) const;
    // The source's own clip waits in the queue.
    bool isWaiting(const AudioSource* src) const;
    // A line of that kind on the source is refused now: a try-again while the source's own line
    // sounds or waits.
    bool busyFor(const AudioSource* src, LineKind kind, double now) const;
    // A voice line sounds now (any source).
    bool voiceLineSounding(double now) const;
    // Voice lines waiting for their turn (any source).
    size_t waitingLines() const { return queue_.size(); }
    const std::vector<Voice>& waiting() const { return queue_; }
    // Once a frame: forgets ended voices, starts the next waiting voice line when none sounds and
    // moves the dip along its ramp.
    void update(double now);
    void setPaused(bool paused);
    // The level a group is set to (0 silent .. 1 full).
    void setGroupVolume(AudioGroup g, float volume);
    float groupVolume(AudioGroup g) const { return groupVolume_[static_cast<int>(g)]; }
    // While a voice of `over` sounds, `under` plays at factor times its level (1 = no dip).
    void setDuck(AudioGroup under, AudioGroup over, float factor);
    // The level a group is heard at now: its set level, times the dip where it is on its ramp.
    float heardVolume(AudioGroup g) const;
    const std::vector<Voice>& voices() const { return voices_; }

private:
    bool ended(const Voice& v, double now) const;
    bool blocksQueue(const Voice& v, double now) const;
    void begin(Voice v);
    void dropStale(double now);
    void cutWordsForPraise(double now);
    void startNextWaiting(double now);
    void rampDuck(double now);
    AudioOutput* out_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<Voice> queue_;  // voice lines waiting, first in line first
    unsigned long long next_ = 1;
    float groupVolume_[3] = {1, 1, 1};
    AudioGroup duckUnder_ = AudioGroup::Music, duckOver_ = AudioGroup::Voice;
    float duckFactor_ = 1;
    float duckLevel_ = 1;  // where the dip is now: 1 none .. duckFactor_ full
    double lastUpdate_ = 0;
};

}  // namespace zb
