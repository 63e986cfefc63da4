#include "platform/SoundPipeline.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <utility>

#ifdef Q_OS_WIN
#include <objbase.h>
#endif

Q_LOGGING_CATEGORY(lcSound, "pimpoly.sound", QtWarningMsg)

namespace {

// The words the user reads, in the translations' context "SoundPipeline".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SoundPipeline)
};

// How far decoding runs ahead of the device.
constexpr qint64 leadUs = 250'000;
// What the device is asked to keep queued: enough to ride out a busy moment of the machine,
// little enough that pause, stop and the end come when they are pressed and heard.
constexpr qint64 sinkBufferUs = 150'000;
// A device that takes no sound for this long while it plays has been lost: a sound server that
// hangs, or one that went away where the system reports no error (Windows).
constexpr int lostAfterMs = 2000;
// How long play waits for an output that does not open (a sound server being restarted: Qt
// reaches a new one every three seconds), trying again every `retryMs`.
constexpr int waitForOutputMs = 4000;
constexpr int retryMs = 250;
constexpr int beatMs = 100;
constexpr int feedMs = 10;

QAudioFormat qtFormat(const Mp3Reader::Format &f)
{
    QAudioFormat format;
    format.setSampleRate(f.rate);
    format.setChannelCount(f.channels);
    format.setSampleFormat(f.sample == Mp3Reader::Format::Sample::Int16 ? QAudioFormat::Int16
                                                                        : QAudioFormat::Float);
    return format;
}

qint64 bytesFor(const Mp3Reader::Format &f, qint64 us)
{
    return qint64(f.rate) * us / 1'000'000 * f.bytesPerFrame();
}

} // namespace

// --- DecodedSamples

void DecodedSamples::refill()
{
    m_queue.clear();
    m_head = 0;
    m_handedOut = 0;
    m_end = false;
    m_failed = false;
    topUp();
}

void DecodedSamples::topUp()
{
    const Mp3Reader::Format format = m_reader.format();
    if (!format.isValid() || !m_reader.isOpen()) {
        m_end = true;
        return;
    }
    if (m_head > 0 && m_head >= m_queue.size() / 2) {
        m_queue.remove(0, m_head);
        m_head = 0;
    }
    const qint64 lead = bytesFor(format, leadUs);
    bool rewound = false;
    while (!m_end && m_queue.size() - m_head < lead) {
        const qsizetype had = m_queue.size();
        const qint64 want = lead - (had - m_head);
        m_queue.resize(had + want);
        const qint64 n = m_reader.read(m_queue.data() + had, want);
        m_queue.resize(had + std::max<qint64>(n, 0));
        if (n > 0) {
            rewound = false;
        } else if (n == 0 && m_loop && !rewound) {
            // Once over again; a recording that gives nothing after a rewind ends.
            rewound = true;
            if (!m_reader.rewind()) {
                m_failed = true;
                m_end = true;
            }
        } else {
            m_failed = n < 0;
            m_end = true;
        }
    }
}

QByteArrayView DecodedSamples::ready()
{
    topUp();
    return QByteArrayView(m_queue).sliced(m_head);
}

void DecodedSamples::handedOut(qint64 bytes)
{
    m_head += bytes;
    m_handedOut += bytes;
}

qint64 DecodedSamples::handedOutUs() const
{
    const Mp3Reader::Format format = m_reader.format();
    if (!format.isValid())
        return 0;
    return m_handedOut * 1'000'000 / (qint64(format.rate) * format.bytesPerFrame());
}

// --- SoundPipeline

SoundPipeline::SoundPipeline(QObject *parent)
    : QObject(parent), m_retry(this), m_feed(this), m_watch(this)
{
    m_feed.setInterval(feedMs);
    m_feed.setTimerType(Qt::PreciseTimer);
    connect(&m_feed, &QTimer::timeout, this, &SoundPipeline::feed);
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &SoundPipeline::startSink);
    m_watch.setInterval(beatMs);
    connect(&m_watch, &QTimer::timeout, this, &SoundPipeline::watch);
}

SoundPipeline::~SoundPipeline()
{
    // The thread's loop has ended: commands still posted are not carried out, and no timer
    // fires, not even from inside the sink's destructor, which runs the thread's events.
    QCoreApplication::removePostedEvents(this);
    m_abandoned = true;
    m_retry.stop();
    closeSink(Deletion::Now);
    delete std::exchange(m_ready, nullptr);
#ifdef Q_OS_WIN
    if (m_comReady)
        CoUninitialize();
#endif
}

void SoundPipeline::threadStarted()
{
#ifdef Q_OS_WIN
    // Qt's Windows sink talks to the audio engine through COM on the thread that makes it.
    m_comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
#endif
}

void SoundPipeline::abandon()
{
    m_abandoned = true;
}

void SoundPipeline::load(const QString &path, const QString &shownAs)
{
    if (m_abandoned)
        return;
    halt();
    m_shownAs = shownAs;
    m_problem = m_reader.open(path);
    // Decoded ready for the device in the format it is offered first (nothing where the
    // recording cannot be played).
    if (!m_problem) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QList<Mp3Reader::Format> formats = formatsToTry(device);
        if (!device.isNull() && formats.first() != m_reader.format())
            m_reader.setFormat(formats.first());
    }
    m_samples.refill();
    prepareSink();
    Q_EMIT reported(Event::Loaded, m_problem ? Failure::Recording : Failure::None,
                    m_problem.describe(shownAs), false);
}

void SoundPipeline::unload()
{
    if (m_abandoned)
        return;
    halt();
    m_reader.close();
    m_problem = {};
    m_samples.refill();
    prepareSink();
}

void SoundPipeline::play()
{
    if (m_abandoned)
        return;
    if (!m_reader.isOpen()) {
        if (m_problem)
            fail(Failure::Recording, m_problem.describe(m_shownAs));
        else
            report(Event::Stopped);
        return;
    }
    if (m_wanted == Wanted::Playing)
        return;
    if (m_wanted == Wanted::Paused && m_sink && m_sink->state() == QAudio::SuspendedState) {
        m_wanted = Wanted::Playing;
        m_sink->resume();
        if (m_abandoned)
            return;
        m_sinceTaken.start();
        m_feed.start();
        m_watch.start();
        feed();
        report(Event::Playing);
        return;
    }
    closeSink();
    m_wanted = Wanted::Playing;
    m_waitingForOutput.start();
    startSink();
}

QList<Mp3Reader::Format> SoundPipeline::formatsToTry(const QAudioDevice &device) const
{
    using Sample = Mp3Reader::Format::Sample;
    QList<Mp3Reader::Format> formats;
    const auto add = [&formats](const Mp3Reader::Format &f) {
        if (f.isValid() && !formats.contains(f))
            formats << f;
    };
    // The format the device took last, else the recording's own: the sound server converts.
    // Some systems take only what they mix in (float, stereo, at their own rate): those are
    // tried in turn, with the decoder converting. Qt 6.4's Windows sink converts through a
    // resampler that fails under Wine and names 16-bit 44.1 kHz as preferred whatever the
    // device mixes in: there the mixing formats come first, so the first play wastes no time.
    add(m_deviceFormat);
    const auto addMixing = [&add] {
        for (const int rate : {48000, 44100})
            add({rate, 2, Sample::Float});
    };
#ifdef Q_OS_WIN
    addMixing();
#endif
    add(m_reader.nativeFormat());
    const QAudioFormat preferred = device.preferredFormat();
    add({preferred.sampleRate(), std::min(preferred.channelCount(), 2),
         preferred.sampleFormat() == QAudioFormat::Float ? Sample::Float : Sample::Int16});
    addMixing();
    for (const int rate : {48000, 44100})
        add({rate, 2, Sample::Int16});
    return formats;
}

void SoundPipeline::startSink()
{
    if (m_abandoned || m_wanted != Wanted::Playing)
        return;
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() && !outputs.isEmpty())
        device = outputs.first();
    if (device.isNull() && !m_deviceFormat.isValid()) {
        // Never an output here: a system without sound, or a sound server that was not there
        // when the program started (which Qt does not look for again).
        m_wanted = Wanted::Stopped;
        fail(Failure::NoOutput,
             Texts::tr("Nahrávky nelze přehrát: počítač nemá žádný zvukový výstup. Připojte "
                       "reproduktory nebo sluchátka, zapněte zvuk a spusťte Pimpoly znovu."));
        return;
    }
    m_watch.start(); // heartbeats while the output is tried
    if (!device.isNull()) {
        for (const Mp3Reader::Format &format : formatsToTry(device)) {
            if (format != m_reader.format()) {
                if (!m_reader.setFormat(format))
                    continue;
                m_samples.refill();
            }
            QAudioSink *sink = m_ready && format == m_readyFormat && device == m_readyDevice
                                   ? std::exchange(m_ready, nullptr)
                                   : makeSink(device, format);
            QIODevice *output = sink->start();
            if (m_abandoned) {
                sink->stop();
                sink->deleteLater();
                return;
            }
            if (output) {
                m_sink = sink;
                m_output = output;
                connect(sink, &QAudioSink::stateChanged, this, &SoundPipeline::sinkStateChanged);
                m_deviceFormat = format;
                m_handedOutAtLastBeat = m_samples.handedOutUs();
                m_sinceTaken.start();
                feed();
                m_feed.start();
                report(Event::Playing);
                return;
            }
            const bool refused = sink->error() == QAudio::OpenError;
            sink->deleteLater();
            // Not there at all (yet): no other format opens it either.
            if (!refused)
                break;
        }
    }
    if (m_waitingForOutput.elapsed() < waitForOutputMs) {
        m_retry.start();
        return;
    }
    settle();
    fail(Failure::Unreachable,
         Texts::tr("Zvukový výstup se nepodařilo otevřít. Zkontrolujte, že je zvuk zapnutý a "
                   "reproduktory nebo sluchátka připojené, a spusťte nahrávku znovu."));
}

void SoundPipeline::closeSink(Deletion deletion)
{
    m_watch.stop();
    m_feed.stop();
    m_draining.invalidate();
    m_output = nullptr;
    if (QAudioSink *sink = std::exchange(m_sink, nullptr)) {
        disconnect(sink, nullptr, this, nullptr);
        sink->stop();
        // Qt's PulseAudio sink runs the thread's events in its destructor: it goes once this
        // command is done, so that no later command runs in the middle of this one.
        if (deletion == Deletion::Now)
            delete sink;
        else
            sink->deleteLater();
    }
}

void SoundPipeline::rewind()
{
    m_reader.rewind();
    m_samples.refill();
    m_draining.invalidate();
    prepareSink();
}

QAudioSink *SoundPipeline::makeSink(const QAudioDevice &device, const Mp3Reader::Format &format)
{
    // No parent: Qt's PulseAudio sink runs the thread's events in its destructor, and a parent
    // deleted meanwhile would delete it a second time.
    auto *sink = new QAudioSink(device, qtFormat(format));
    sink->setVolume(0.5);
    sink->setBufferSize(bytesFor(format, sinkBufferUs));
    return sink;
}

void SoundPipeline::prepareSink()
{
    const QAudioDevice device =
        m_reader.isOpen() ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (m_ready &&
        (device.isNull() || device != m_readyDevice || m_reader.format() != m_readyFormat)) {
        std::exchange(m_ready, nullptr)->deleteLater();
    }
    if (m_ready || device.isNull())
        return;
    m_readyDevice = device;
    m_readyFormat = m_reader.format();
    m_ready = makeSink(device, m_readyFormat);
}

void SoundPipeline::pause()
{
    if (m_abandoned)
        return;
    m_retry.stop();
    if (m_wanted != Wanted::Playing)
        return;
    m_wanted = Wanted::Paused;
    m_watch.stop();
    m_feed.stop();
    if (m_sink)
        m_sink->suspend();
    if (m_abandoned)
        return;
    report(Event::Paused);
}

void SoundPipeline::stop()
{
    if (m_abandoned)
        return;
    halt();
    if (m_reader.isOpen())
        rewind();
}

void SoundPipeline::halt()
{
    m_retry.stop();
    closeSink();
    // Reported where it changes, as the buttons expect of a player.
    if (std::exchange(m_wanted, Wanted::Stopped) != Wanted::Stopped)
        report(Event::Stopped);
}

void SoundPipeline::settle()
{
    closeSink();
    m_wanted = Wanted::Stopped;
    rewind();
}

void SoundPipeline::setLoop(bool on)
{
    m_loop = on;
    m_samples.setLoop(on);
}

void SoundPipeline::feed()
{
    if (m_abandoned || !m_sink || !m_output || m_wanted != Wanted::Playing)
        return;
    qint64 room = m_sink->bytesFree();
    while (room > 0) {
        const QByteArrayView samples = m_samples.ready();
        if (samples.isEmpty())
            break;
        const qint64 frame = m_reader.format().bytesPerFrame();
        qint64 n = std::min<qint64>(room, samples.size());
        n -= n % frame;
        if (n <= 0)
            break;
        const qint64 written = m_output->write(samples.data(), n);
        if (written <= 0)
            break;
        m_samples.handedOut(written);
        room -= written;
        m_sinceTaken.restart();
    }
    // Nothing waiting: the device is not to blame for taking nothing.
    if (m_samples.finished())
        m_sinceTaken.restart();
}

void SoundPipeline::sinkStateChanged()
{
    if (!m_sink || m_wanted == Wanted::Stopped)
        return;
    // The sound server went away (Linux): the sink has closed itself.
    if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        settle();
        fail(Failure::Lost, QString());
    }
}

void SoundPipeline::watch()
{
    if (m_abandoned)
        return;
    const qint64 handedOut = m_samples.handedOutUs();
    const bool progress = handedOut != m_handedOutAtLastBeat;
    m_handedOutAtLastBeat = handedOut;
    Q_EMIT reported(Event::Alive, Failure::None, QString(), progress);
    if (m_wanted != Wanted::Playing || !m_sink)
        return;
    qCDebug(lcSound) << "handed out (us)" << handedOut << "taken (ms ago)" << m_sinceTaken.elapsed()
                     << m_sink->state() << m_sink->error() << "room" << m_sink->bytesFree()
                     << "played (us)" << m_sink->processedUSecs();
    if (m_samples.failed()) {
        // The reader says why: what it read last could not be decoded.
        const QString why = m_reader.problem().describe(m_shownAs);
        settle();
        fail(Failure::Recording, why);
        return;
    }
    if (m_samples.finished()) {
        // Handed out to the end: ended once the device has played what it holds.
        if (!m_draining.isValid())
            m_draining.start();
        const qint64 held = handedOut - m_sink->processedUSecs();
        if ((m_sink->state() == QAudio::IdleState && held <= beatMs * 1000) ||
            m_draining.elapsed() > (sinkBufferUs / 1000) * 4) {
            settle();
            report(Event::Ended);
        }
        return;
    }
    if (m_sinceTaken.elapsed() > lostAfterMs) {
        settle();
        fail(Failure::Lost, QString());
    }
}

void SoundPipeline::fail(Failure failure, const QString &words)
{
    Q_EMIT reported(Event::Failed, failure, words, false);
}
