/*
 * Runs a private PulseAudio server, records what its null sink plays and judges that against a
 * decoded recording. The server must be started before a Recorder is constructed, because the
 * Recorder copies the address that start() sets. The recording thread appends samples and refines
 * the time of the first one under a mutex; from that time and the measured lag, any moment on the
 * steady clock becomes a sample index. hear() waits for the sound, finds its onset, reduces both
 * sounds to 10 ms windows with or without sound, and slides one along the other to find the place
 * that was played.
 */
#include "Listening.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>

namespace Listening {

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The clock counts in whole ticks, so a duration held as a double needs the explicit cast; what is
// less than a tick is cut off.
Clock::time_point after(Clock::time_point t, double seconds)
{
    return t + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

namespace {
// Samples in one 10 ms window: 160 at 16000 Hz, 441 at 44100 Hz. The division cuts off, so 22050
// Hz gives 220.
constexpr int windowSamples(int rate)
{
    return rate / 100;
}

// Opens a mono 16-bit stream at the recorder's rate, so the server does the conversion from or to
// the sink's 48 kHz stereo. The caller owns the result and must release it with pa_simple_free; on
// failure it is null, and `error`, where given, says why.
pa_simple *connect(const QByteArray &address, pa_stream_direction_t direction, const char *device,
                   const pa_buffer_attr &attr, QString *error)
{
    pa_sample_spec spec;
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = Recorder::rate;
    spec.channels = 1;
    int code = 0;
    pa_simple *s = pa_simple_new(address.constData(), "listening", direction, device, "listening",
                                 &spec, nullptr, &attr, &code);
    if (!s && error)
        *error = QStringLiteral("cannot connect to the sound server: %1")
                     .arg(QString::fromUtf8(pa_strerror(code)));
    return s;
}

// The level a window must reach, relative to the loud part of its own envelope, to count as
// sound when two envelopes are compared: volume does not change which windows pass.
std::vector<bool> soundMask(const Envelope &e)
{
    // Silent windows are left out first, so that long pauses do not pull down the level that
    // counts as loud.
    std::vector<float> loud;
    for (float r : e.rms) {
        if (audible(r))
            loud.push_back(r);
    }
    std::vector<bool> mask(e.rms.size(), false);
    if (loud.empty())
        return mask;
    // The 90th percentile stands for the loud part, so a few peaks do not set the threshold. With
    // 100 audible windows it is index 90 in sorted order; if that level is 2000, windows from 200
    // up count as sound. At half the volume the limit falls to 100 and the same windows pass, as
    // long as they stay above the fixed limit of audible().
    std::nth_element(loud.begin(), loud.begin() + loud.size() * 9 / 10, loud.end());
    const float threshold = loud[loud.size() * 9 / 10] * 0.1f;
    for (std::size_t i = 0; i < e.rms.size(); ++i)
        mask[i] = audible(e.rms[i]) && e.rms[i] >= threshold;
    return mask;
}

} // namespace

// --- SoundServer

SoundServer::~SoundServer()
{
    stop();
}

void SoundServer::stop(bool crash)
{
    // A stopped server takes its SIGTERM once it goes on.
    resume();
    if (!isRunning())
        return;
    if (crash)
        m_server.kill();
    else
        m_server.terminate();
    // A server that does not quit within 3 s is killed, and the second wait reaps it, so that
    // start() can use the same QProcess again.
    if (!m_server.waitForFinished(3000)) {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
}

void SoundServer::hang(double seconds)
{
    if (!isRunning())
        return;
    // Ends an earlier hang first: assigning to a std::thread that is still joinable would end the
    // whole program.
    resume();
    const auto pid = pid_t(m_server.processId());
    ::kill(pid, SIGSTOP);
    // Needs no lock, since resume() has joined the previous waker and the next one does not exist
    // yet.
    m_wakeNow = false;
    m_waker = std::thread([this, pid, seconds] {
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        // The flag guards against spurious wake-ups, and against a resume() that comes before this
        // thread waits. SIGCONT follows in either case, after the time is up or on the early call.
        m_wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_wakeNow; });
        ::kill(pid, SIGCONT);
    });
}

void SoundServer::resume()
{
    // A waker whose time has run out is still joinable, so it is collected here too. Without a
    // hang this does nothing.
    if (m_waker.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_wakeMutex);
            m_wakeNow = true;
        }
        m_wake.notify_all();
        // After the join SIGCONT has been sent, so the caller can count on the server having been
        // told to go on.
        m_waker.join();
    }
}

// Starts the server, waits for its socket to appear and only then publishes the address. The
// socket's path depends only on the temporary folder, so a restart gives the same address. Call it
// from a thread that outlives the server: on Linux the parent-death signal set below fires when
// the thread that started the child ends, not just the process.
bool SoundServer::start()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty()) {
        m_error = QStringLiteral("no sound server to start: pulseaudio is not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the sound server");
        return false;
    }
    const QString dir = m_dir.path();
    const QString socket = dir + QStringLiteral("/native");
    // Started again: the socket a crashed server left behind would look like the new one's.
    QFile::remove(socket);
    // Everything the server keeps lives in its own folder; it meets no session bus and no
    // other server.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir + QStringLiteral("/state"));
    // With these two left in, the server could reach the session's bus, and its modules or clients
    // the user's own server.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server ends with whoever started it, also when that is killed at a time limit, and
    // also while it hangs (a stopped process takes no SIGTERM).
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // -n skips the default start-up script, so only the two modules given here are loaded: the
    // socket for clients and the null sink. An idle time of -1 keeps the server up while no client
    // is connected.
    m_server.start(pulseaudio,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                    QStringLiteral("--log-level=error"), QStringLiteral("--disable-shm=yes"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                    QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=speaker rate=48000 channels=2")});
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("the sound server does not start: %1").arg(m_server.errorString());
        return false;
    }
    // Up to 200 waits of 25 ms, 5 s in all, cut short when the process has already ended. The
    // check after the loop covers both outcomes.
    for (int i = 0; i < 200 && !QFileInfo::exists(socket); ++i) {
        if (m_server.state() == QProcess::NotRunning)
            break;
        QThread::msleep(25);
    }
    if (!QFileInfo::exists(socket)) {
        m_error = QStringLiteral("the sound server ended or took no clients within 5 s");
        return false;
    }
    m_address = "unix:" + QFile::encodeName(socket);
    // Changes this process's own environment, which later child processes inherit; addTo() is for
    // an environment that is put together by hand.
    qputenv("PULSE_SERVER", m_address);
    return true;
}

void SoundServer::addTo(QStringList &environment) const
{
    environment << QStringLiteral("PULSE_SERVER=") + QString::fromLocal8Bit(m_address);
}

// --- envelopes

Envelope envelopeOf(const std::vector<std::int16_t> &samples, int rate)
{
    Envelope e;
    const int n = windowSamples(rate);
    // A rest shorter than a window is dropped: 400 samples at 16000 Hz give two windows, and the
    // last 80 samples are not counted. The sum is a double because the squares of one loud window
    // would overflow an int.
    for (std::size_t i = 0; i + n <= samples.size(); i += n) {
        double sum = 0;
        for (int j = 0; j < n; ++j)
            sum += double(samples[i + j]) * samples[i + j];
        e.rms.push_back(float(std::sqrt(sum / n)));
    }
    return e;
}

// Has lame decode to a WAV stream on its standard output and walks the chunks of that stream. A
// decoder that is absent, fails or takes over 30 s gives an empty envelope, as does output without
// usable chunks.
Envelope envelopeOfFile(const QString &path)
{
    QProcess lame;
    lame.start(QStringLiteral("lame"),
               {QStringLiteral("--decode"), QStringLiteral("--quiet"), path, QStringLiteral("-")});
    if (!lame.waitForFinished(30000) || lame.exitCode() != 0)
        return {};
    const QByteArray wav = lame.readAllStandardOutput();
    // A RIFF file: "fmt " gives channels and rate, "data" the 16-bit samples.
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    // A little-endian number of `bytes` bytes at `at`.
    const auto number = [&wav](qsizetype at, int bytes) {
        // Goes from the highest byte down: 80 3E 00 00 in hex builds up 0, 0, 3E, then 3E80, which
        // is 16000.
        quint32 n = 0;
        for (int i = bytes - 1; i >= 0; --i)
            n = n << 8 | std::uint8_t(wav[at + i]);
        return n;
    };
    int channels = 0;
    int rate = 0;
    // Chunks begin after the 12 bytes of "RIFF", length and "WAVE". Each has a 4-byte name and a
    // 4-byte length before its body.
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = number(at + 4, 4);
        const qsizetype body = at + 8;
        // This must come before the samples: a "data" chunk met while channels or rate are still 0
        // is stepped over.
        if (id == "fmt " && body + 8 <= wav.size()) {
            channels = int(number(body + 2, 2));
            rate = int(number(body + 4, 4));
        } else if (id == "data" && channels > 0 && rate > 0) {
            // lame writes the length of a stream it cannot seek back in as all ones.
            const qsizetype end = std::min<qsizetype>(wav.size(), body + qsizetype(size));
            // Channels are averaged into one, summed as int so that 30000 + 30000 does not
            // overflow before it is halved. An incomplete last frame is left out.
            std::vector<std::int16_t> mono;
            for (qsizetype i = body; i + 2 * channels <= end; i += 2 * channels) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += std::int16_t(number(i + 2 * c, 2));
                mono.push_back(std::int16_t(sum / channels));
            }
            return envelopeOf(mono, rate);
        }
        // RIFF pads chunks to an even length, so a body of 5 bytes is followed by one more byte
        // before the next name.
        at = body + size + (size & 1);
    }
    return {};
}

bool audible(float rms)
{
    // About -60 dBFS: the null sink plays exact zeros when nothing plays.
    return rms >= 30.f;
}

// Tries each offset in reach and counts the windows on which both masks say the same, silence
// included. For a heard mask 1 1 and a recording 0 1 1 0, offset 0 scores 1 and offset 1 scores 2,
// so the result is 1 with an agreement of 1. Past the recording's end it counts as silent. An
// empty `heard` gives an agreement of 0.
std::pair<int, double> bestOffset(const Envelope &heard, const Envelope &recording, int expected,
                                  int reach)
{
    const std::vector<bool> h = soundMask(heard);
    const std::vector<bool> f = soundMask(recording);
    // The first three seconds decide; later ones may hold a loop's next round.
    const std::size_t n = std::min<std::size_t>(h.size(), 300);
    // An offset is an index into the recording, so the search does not begin below 0 even where
    // `expected` is less than `reach`.
    int best = std::max(expected - reach, 0);
    std::size_t bestScore = 0;
    for (int d = best; d <= expected + reach && d < int(f.size()); ++d) {
        std::size_t score = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const bool inFile = d + j < f.size() && f[d + j];
            score += h[j] == inFile;
        }
        if (score > bestScore ||
            (score == bestScore && std::abs(d - expected) < std::abs(best - expected))) {
            bestScore = score;
            best = d;
        }
    }
    return {best, n ? double(bestScore) / n : 0};
}

double nextSound(const Envelope &recording, double from)
{
    const std::vector<bool> f = soundMask(recording);
    // Begins with the window that holds `from`: 1.234 s starts at window 123, so the answer can be
    // 1.23. A negative `from` counts as 0, and when no sound follows the answer is the recording's
    // full length.
    for (std::size_t i = std::size_t(std::max(0.0, from / Envelope::window)); i < f.size(); ++i) {
        if (f[i])
            return i * Envelope::window;
    }
    return recording.seconds();
}

double lastSound(const Envelope &recording)
{
    const std::vector<bool> f = soundMask(recording);
    // Searched from the back, so the distance to rend() is the index of the last sound plus one,
    // which is that window's end: index 4 gives 0.05 s. Without any sound the distance is 0.
    const auto last = std::find(f.rbegin(), f.rend(), true);
    return double(f.rend() - last) * Envelope::window;
}

// --- Recorder

Recorder::Recorder(const SoundServer &server) : m_address(server.address()) {}

Recorder::~Recorder()
{
    stop();
}

// Returns once the first chunk is in or an error is set, after about 5 s at most. The lock is let
// go between looks, because the thread needs it to report either.
bool Recorder::start()
{
    m_running = true;
    m_thread = std::thread([this] { run(); });
    // The thread says within moments whether it records.
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_started || !m_error.isEmpty())
                break;
        }
        QThread::msleep(10);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

void Recorder::stop()
{
    // The thread looks at this flag between reads, so the join lasts until the read in progress
    // returns. The samples stay and can still be judged afterwards.
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
}

QString Recorder::error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

void Recorder::run()
{
    pa_buffer_attr attr;
    // All ones in a field asks the server for its default. Only the fragment size is set, to 320
    // bytes or one 10 ms window, so that chunks arrive soon after they were played.
    std::memset(&attr, 0xff, sizeof attr);
    const int chunk = windowSamples(rate);
    attr.fragsize = chunk * 2;
    QString error;
    pa_simple *s = connect(m_address, PA_STREAM_RECORD, "speaker.monitor", attr, &error);
    if (!s) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_error = error;
        return;
    }
    std::vector<std::int16_t> buffer(chunk);
    bool first = true;
    while (m_running) {
        int code = 0;
        // Blocks until a whole chunk is there, and so runs without the lock; the readers can work
        // meanwhile.
        if (pa_simple_read(s, buffer.data(), buffer.size() * 2, &code) < 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_error =
                QStringLiteral("recording stopped: %1").arg(QString::fromUtf8(pa_strerror(code)));
            break;
        }
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_samples.insert(m_samples.end(), buffer.begin(), buffer.end());
        // The chunk that came soonest after its samples were played tells best when the
        // first sample was.
        const auto firstHeard = after(now, -double(m_samples.size()) / rate);
        // Delays only ever make a chunk late, so the earliest estimate is the closest. If one
        // second of samples is complete at 1.03 s, the first was heard at 0.03 s; a later chunk
        // that works out at 0.02 s replaces that.
        if (first || firstHeard < m_firstHeard)
            m_firstHeard = firstHeard;
        first = false;
        m_started = true;
    }
    pa_simple_free(s);
}

// The caller must hold m_mutex, as it reads the first sample's time and the lag. A lag of 0.03 s
// moves the index 480 samples on, to where the sound of that moment really lies in the buffer.
std::int64_t Recorder::sampleAt(Clock::time_point t) const
{
    return std::int64_t(std::floor((secondsBetween(m_firstHeard, t) + m_lag) * rate));
}

// Plays a tone whose moment at the speaker is known from the stream's latency, and takes how much
// later the recorder shows it. Up to five rounds are made and their median is kept, so one
// disturbed round does not count. Recording must be running; when no round hears the tone, the lag
// stays 0.
double Recorder::measureLag()
{
    pa_buffer_attr attr;
    std::memset(&attr, 0xff, sizeof attr);
    // 640 bytes, 20 ms of sound: with so short a buffer, the write of the silence returns only
    // when nearly all of it has been played.
    attr.tlength = windowSamples(rate) * 2 * 2;
    attr.prebuf = 0;
    std::vector<std::int16_t> silence(rate / 5, 0);
    std::vector<std::int16_t> tone(rate / 10);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(8000 * std::sin(2 * M_PI * 1000 * double(i) / rate));
    std::vector<double> lags;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The rounds need raw times. An earlier lag left in place would shift each onset and be
        // taken off the result.
        m_lag = 0;
    }
    for (int round = 0; round < 5; ++round) {
        // A stream of its own each round: a stream without prebuffering that has run dry plays
        // on past what was written to it, so that what is written later is dropped, and a drain
        // of it does not end (the client gives up after 30 s). No drain is needed: the writes
        // block until little is left in the short buffer, and the wait below outlasts it.
        QString error;
        pa_simple *s = connect(m_address, PA_STREAM_PLAYBACK, "speaker", attr, &error);
        if (!s)
            break;
        int code = 0;
        pa_simple_write(s, silence.data(), silence.size() * 2, &code);
        // The latency is read right after the silence is written, so it tells when the next sample
        // written, the tone's first, will reach the speaker.
        const Clock::time_point written = Clock::now();
        const pa_usec_t latency = pa_simple_get_latency(s, &code);
        pa_simple_write(s, tone.data(), tone.size() * 2, &code);
        pa_simple_write(s, silence.data(), silence.size() * 2, &code);
        const Clock::time_point due = written + std::chrono::microseconds(latency);
        waitFor(due + std::chrono::milliseconds(600));
        pa_simple_free(s);
        const double onset = onsetAfter(written, written + std::chrono::seconds(1));
        if (onset >= 0)
            lags.push_back(onset - latency / 1e6);
    }
    if (lags.empty())
        return 0;
    std::sort(lags.begin(), lags.end());
    std::lock_guard<std::mutex> lock(m_mutex);
    // The upper middle where the count is even: of four lags, the third.
    m_lag = lags[lags.size() / 2];
    return m_lag;
}

void Recorder::assumeLag(double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lag = seconds;
}

// Gives up after about 10 s, and returns at once when nothing is being recorded or recording has
// failed, so callers must be ready for sound that is not there.
void Recorder::waitFor(Clock::time_point until) const
{
    for (int i = 0; i < 1000; ++i) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_started || !m_error.isEmpty() ||
                sampleAt(until) < std::int64_t(m_samples.size()))
                return;
        }
        QThread::msleep(10);
    }
}

Envelope Recorder::heard(Clock::time_point from, double seconds) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int64_t first = sampleAt(from);
    const std::int64_t count = std::int64_t(seconds * rate);
    // Begins as zeros and takes only the samples that exist, so moments before the first or after
    // the last sample stay silent and the envelope keeps its full length.
    std::vector<std::int16_t> part(std::size_t(std::max<std::int64_t>(count, 0)), 0);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = first + i;
        if (at >= 0 && at < std::int64_t(m_samples.size()))
            part[std::size_t(i)] = m_samples[std::size_t(at)];
    }
    return envelopeOf(part, rate);
}

double Recorder::onsetAfter(Clock::time_point from, Clock::time_point until) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int n = windowSamples(rate);
    // Starts no earlier than the first sample, but the result still counts from `from`: if that
    // lies 800 samples before the recording and sound comes at once, the answer is 0.05 s. Steps
    // are whole windows, so the onset is exact to 10 ms.
    const std::int64_t first = std::max<std::int64_t>(sampleAt(from), 0);
    const std::int64_t last = std::min<std::int64_t>(sampleAt(until), m_samples.size());
    for (std::int64_t at = first; at + n <= last; at += n) {
        double sum = 0;
        for (int j = 0; j < n; ++j)
            sum += double(m_samples[at + j]) * m_samples[at + j];
        if (audible(float(std::sqrt(sum / n))))
            return double(at - sampleAt(from)) / rate;
    }
    return -1;
}

// --- hearing

QString Hearing::describe() const
{
    if (onset < 0)
        return QStringLiteral("nothing heard");
    return QStringLiteral("heard %1 s after the click (%2 s late), from %3 s of the recording "
                          "for %4 s, agreeing on %5 % of the windows, %6 % of its sound")
        .arg(onset, 0, 'f', 2)
        .arg(late, 0, 'f', 2)
        .arg(offset, 0, 'f', 2)
        .arg(lasted, 0, 'f', 2)
        .arg(agreement * 100, 0, 'f', 0)
        .arg(share * 100, 0, 'f', 0);
}

// The fields build on each other: the onset says where the heard envelope begins, its best place
// in the recording gives the offset, and lateness, share and duration follow. When nothing is
// heard, the others keep their defaults.
Hearing hear(const Recorder &recorder, const Envelope &recording, Clock::time_point click,
             double seconds, double from)
{
    const auto at = [click](double s) { return after(click, s); };
    recorder.waitFor(at(seconds));
    Hearing h;
    h.onset = recorder.onsetAfter(click, at(seconds));
    if (h.onset < 0)
        return h;
    // Cut at the onset, so its first window holds sound, just as the window that nextSound() picks
    // as the expected place does.
    const Envelope heard = recorder.heard(at(h.onset), seconds - h.onset);
    const int expected = int(nextSound(recording, from) / Envelope::window);
    const auto [offset, agreement] = bestOffset(heard, recording, expected, 150);
    h.offset = offset * Envelope::window;
    h.agreement = agreement;
    // The recording's own leading silence is not lateness: an onset of 0.35 s with the match at
    // 0.05 s and `from` 0 is 0.30 s late.
    h.late = h.onset - (h.offset - from);
    const std::vector<bool> f = soundMask(recording);
    const std::vector<bool> got = soundMask(heard);
    std::size_t due = 0;
    // Counts the recording's windows of sound over the length listened to, but not past its end.
    // With 80 due and 60 heard the share is 0.75; a loop adds heard windows without adding due
    // ones.
    for (std::size_t i = std::size_t(offset); i < f.size() && i < offset + got.size(); ++i)
        due += f[i];
    h.share = due ? double(std::count(got.begin(), got.end(), true)) / due : 0;
    const auto first = std::find(got.begin(), got.end(), true);
    // base() points one past the last window of sound, so the difference counts both ends: sound
    // in windows 0 to 119 lasted 1.2 s. Without sound it is the beginning, and the duration
    // becomes 0.
    const auto last = std::find(got.rbegin(), got.rend(), true).base();
    h.lasted = first < last ? double(last - first) * Envelope::window : 0;
    return h;
}

} // namespace Listening
