#pragma once

// Listening to what a program plays, at the speaker: a private sound server with a null sink
// (started and ended here, never the user's), a recorder of that sink's monitor that stamps
// every sample with the time it was heard, and the comparison of what was heard with the
// recording's own envelope. Used by the listening tests and by the bench.
// Qt Core only; the sound server is PulseAudio (or PipeWire's pulse server), as Debian ships it.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Listening {

using Clock = std::chrono::steady_clock;

// Seconds from `from` to `to`.
double secondsBetween(Clock::time_point from, Clock::time_point to);
// The moment `seconds` after `t` (before it where negative).
Clock::time_point after(Clock::time_point t, double seconds);

// A sound server of its own whose one output is a null sink, "speaker". start() also points
// this process (and the processes it starts) at it, before Qt Multimedia is first used.
class SoundServer
{
public:
    SoundServer() = default;
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Starts the server and waits until it takes clients. False, with error() saying why, when
    // there is none to start or it does not come up.
    bool start();
    QString error() const { return m_error; }
    // The address clients connect to ("unix:/…/native").
    QByteArray address() const { return m_address; }
    // The environment that points a process at this server.
    void addTo(QStringList &environment) const;

    // Ends the server: told to quit (SIGTERM), or at once as a crash ends it (SIGKILL). start()
    // starts it again on the same address.
    void stop(bool crash = false);
    bool isRunning() const { return m_server.state() != QProcess::NotRunning; }
    // Stops the server where it stands (SIGSTOP), as a server that hangs does, for `seconds`:
    // then it goes on (SIGCONT), sent from a thread of its own whatever the caller's thread is
    // doing, or sooner by resume().
    void hang(double seconds);
    void resume();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    // What lets a hung server go on.
    std::thread m_waker;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_wakeNow = false;
    QByteArray m_address;
    QString m_error;
};

// The envelope of a sound: the RMS of every 10 ms window, in 16-bit sample units.
struct Envelope
{
    static constexpr double window = 0.010;
    std::vector<float> rms;
    double seconds() const { return rms.size() * window; }
};

Envelope envelopeOf(const std::vector<std::int16_t> &samples, int rate);

// The envelope of an audio file, decoded by a decoder of its own (lame for mp3). Empty when it
// cannot be decoded.
Envelope envelopeOfFile(const QString &path);

// Records the speaker's monitor from start() to stop() on a thread of its own, 16 kHz mono.
class Recorder
{
public:
    static constexpr int rate = 16000;

    explicit Recorder(const SoundServer &server);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // Starts recording; false with error() when the monitor cannot be recorded.
    bool start();
    void stop();
    QString error() const;

    // How late the recorder hands over a sample after it reached the speaker, measured by
    // playing a short tone through a stream of its own with a known latency. Call between
    // start() and the sounds to be judged.
    double measureLag();
    // Takes the lag as measured before, by another recorder of the same server.
    void assumeLag(double seconds);

    // The envelope of what the speaker played from `from` for `seconds` (the recorder's lag
    // allowed for); windows not recorded (yet) are silent.
    Envelope heard(Clock::time_point from, double seconds) const;
    // The first audible moment at or after `from` before `until`, in seconds after `from`;
    // negative when nothing was heard.
    double onsetAfter(Clock::time_point from, Clock::time_point until) const;
    // Whether anything was heard between the two moments.
    bool anythingHeard(Clock::time_point from, Clock::time_point until) const
    {
        return onsetAfter(from, until) >= 0;
    }
    // Waits (running no event loop) until the recorder has the speaker's sound up to `until`.
    void waitFor(Clock::time_point until) const;

private:
    void run();
    // The sample heard at `t`, or its index before the first (negative) or after the last.
    std::int64_t sampleAt(Clock::time_point t) const;

    QByteArray m_address;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    // When the first sample was heard, from the arrival of each chunk less its length.
    Clock::time_point m_firstHeard;
    bool m_started = false;
    double m_lag = 0;
    QString m_error;
};

// What was heard of a recording after a click, compared with the recording's own envelope.
struct Hearing
{
    // Seconds from the click to the first audible sound; negative when nothing was heard.
    double onset = -1;
    // Where in the recording the heard sound starts, in seconds from its beginning.
    double offset = 0;
    // How much later than `from` the recording's sound came: the onset less the recording's
    // own silence between `from` and the sound heard.
    double late = 0;
    // The share of the windows on which the heard sound and the recording at `offset` agree
    // whether there is sound: below 0.8 it is not that part of the recording.
    double agreement = 0;
    // The share of the recording's sound, from `offset` over as long as was listened to, that
    // was heard: above 1 where a loop played it again.
    double share = 0;
    // How long the heard sound lasted, from its first window of sound to its last: where
    // nothing of it was lost, as long as the recording's from `offset` to the end of its last
    // sound, and longer where a gap was put in.
    double lasted = 0;
    QString describe() const;
};

// Compares the speaker's sound after `click` over `seconds` with `recording`, expected to play
// from second `from` at the click. The heard sound is looked for in the recording within a
// second and a half of where it was expected.
Hearing hear(const Recorder &recorder, const Envelope &recording, Clock::time_point click,
             double seconds, double from = 0);

// Where `heard` lies in `recording`, looked for within `reach` windows of window `expected`: the
// offset at which the two agree best on which windows hold sound, the nearest to `expected`
// among equals (a short sound may fit several places); and how well, as a share of the windows.
std::pair<int, double> bestOffset(const Envelope &heard, const Envelope &recording, int expected,
                                  int reach);

// Seconds from the beginning of `recording` to its first sound at or after `from`.
double nextSound(const Envelope &recording, double from = 0);
// Seconds from the beginning of `recording` to the end of its last sound.
double lastSound(const Envelope &recording);

// Whether a window of an envelope is audible (above the null sink's silence and the codec's
// noise).
bool audible(float rms);

} // namespace Listening
