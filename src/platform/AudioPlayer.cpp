/*
 * Drives a sound pipeline on its own thread from the GUI side. Each command is numbered and queued
 * to the pipeline, which sends the number back when the command has run; its other reports reach
 * follow, which turns them into state changes and messages. A watchdog compares numbers posted and
 * answered, and gives up a pipeline that stays silent too long. The chosen recording and loop mode
 * are kept here, so that a new pipeline can be given them.
 */
#include "platform/AudioPlayer.h"

#include "rules/ContentTree.h"
#include "rules/ProgramError.h"

#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>

#include <atomic>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcSound)

namespace {
// Sound threads given up on whose run has not ended: threads are the process's, and so is this.
std::atomic<int> threadsHeld{0};

// Counts `thread` as held until it ends.
void holdUntilFinished(QThread *thread)
{
    ++threadsHeld;
    // Direct, so the count drops on the ending thread itself and needs no event loop here; hence
    // the atomic counter.
    QObject::connect(
        thread, &QThread::finished, thread, [] { --threadsHeld; }, Qt::DirectConnection);
}
} // namespace

bool AudioPlayer::soundThreadsHeld()
{
    return threadsHeld > 0;
}

AudioPlayer::AudioPlayer(NameLookup &names, QObject *parent)
    : MediaPlayer(parent), m_names(names), m_watchdog(this),
      m_devices([] { QMediaDevices::audioOutputs(); }, this)
{
    // 1500 / 6 checks every 250 ms, so a hang is noticed roughly 1.5 to 1.75 seconds after it
    // began.
    m_watchdog.setInterval(patienceMs / 6);
    connect(&m_watchdog, &QTimer::timeout, this, &AudioPlayer::watchPipeline);
}

AudioPlayer::~AudioPlayer()
{
    if (m_thread) {
        m_thread->quit();
        if (m_thread->wait(patienceMs)) {
            delete m_thread;
        } else {
            // Blocked in the sound device: the system ends it with the program.
            m_pipeline->abandon();
            holdUntilFinished(m_thread);
        }
    }
    // A thread still running is left alone, since destroying a running QThread aborts the program.
    // Those already deleted after finishing read as null.
    for (const QPointer<QThread> &thread : m_givenUp) {
        if (thread && thread->isFinished())
            delete thread.data();
    }
}

SoundPipeline *AudioPlayer::pipeline()
{
    if (m_pipeline)
        return m_pipeline;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("sound"));
    // Made without a parent, because an object with a parent cannot be moved to another thread.
    m_pipeline = new SoundPipeline;
    m_pipeline->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_pipeline, &SoundPipeline::threadStarted);
    connect(m_thread, &QThread::finished, m_pipeline, &QObject::deleteLater);
    connect(m_pipeline, &SoundPipeline::reported, this, &AudioPlayer::follow);
    connect(m_pipeline, &SoundPipeline::commandDone, this, &AudioPlayer::commandDone);
    m_thread->start();
    m_posted = m_answered = 0;
    m_lastHeard.start();
    m_devices.request();
    // This post calls pipeline() again, which returns at once because m_pipeline is already set.
    post([loop = m_loop](SoundPipeline &p) { p.setLoop(loop); });
    return m_pipeline;
}

template <typename Command> void AudioPlayer::post(Command command)
{
    // Comes before the numbering: making a pipeline resets the counters and posts setLoop as
    // number 1, so the caller's command becomes 2.
    SoundPipeline *p = pipeline();
    const quint64 number = ++m_posted;
    // True only when nothing else is outstanding. With 4 answered, command 5 starts the clock and
    // command 6 leaves it running for 5.
    if (m_answered + 1 == number)
        m_waiting.start();
    QMetaObject::invokeMethod(
        p,
        [p, command, number] {
            command(*p);
            Q_EMIT p->commandDone(number);
        },
        Qt::QueuedConnection);
    m_watchdog.start();
}

void AudioPlayer::commandDone(quint64 number)
{
    m_answered = number;
    m_lastHeard.restart();
    // The next command in the queue gets the full patience from this answer on, so several slow
    // commands in a row do not add up to a hang.
    if (m_answered < m_posted)
        m_waiting.restart();
}

void AudioPlayer::watchPipeline()
{
    const bool waiting = m_answered < m_posted;
    if ((waiting && m_waiting.elapsed() > patienceMs) ||
        (m_playing && m_lastHeard.elapsed() > patienceMs)) {
        giveUpPipeline();
        return;
    }
    // Idle, the timer stops itself; post and a Playing report start it again.
    if (!waiting && !m_playing)
        m_watchdog.stop();
}

void AudioPlayer::giveUpPipeline()
{
    m_watchdog.stop();
    m_pipeline->abandon();
    // Reports the old pipeline emits from here on must not change the state of its successor.
    disconnect(m_pipeline, nullptr, this, nullptr);
    m_thread->quit();
    holdUntilFinished(m_thread);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_givenUp.emplace_back(std::exchange(m_thread, nullptr));
    m_pipeline = nullptr;
    // The old pipeline's loads will not be answered; left counted, they would keep the new load's
    // result from being taken.
    m_loadsUnanswered = 0;
    // Read before the flags are cleared, as it decides whether the user is told of a loss.
    const bool wasPlaying = m_playWanted || m_playing;
    m_playWanted = m_playing = false;
    // The next command finds a pipeline ready with the recording.
    if (!m_url.isEmpty())
        setSource(m_url);
    Q_EMIT stateChanged(State::Stopped);
    if (wasPlaying)
        sayLost();
}

void AudioPlayer::follow(SoundPipeline::Event event, SoundPipeline::Failure failure,
                         const QString &words, bool progress)
{
    m_lastHeard.restart();
    if (event != SoundPipeline::Event::Alive)
        qCDebug(lcSound) << event << failure << words;
    using Event = SoundPipeline::Event;
    using Failure = SoundPipeline::Failure;
    switch (event) {
    case Event::Loaded:
        // Only the last load counts: with A and then B chosen quickly, A's report brings the count
        // from 2 to 1 and is ignored, and B's brings it to 0 and is kept.
        if (--m_loadsUnanswered == 0)
            m_problem = words;
        break;
    case Event::Playing:
        m_playing = true;
        m_watchdog.start();
        Q_EMIT stateChanged(State::Playing);
        break;
    case Event::Paused:
        m_playing = false;
        Q_EMIT stateChanged(State::Paused);
        break;
    case Event::Stopped:
        m_playing = false;
        Q_EMIT stateChanged(State::Stopped);
        break;
    case Event::Ended:
        m_playing = m_playWanted = false;
        Q_EMIT stateChanged(State::Stopped);
        break;
    case Event::Failed:
        m_playing = m_playWanted = false;
        Q_EMIT stateChanged(State::Stopped);
        switch (failure) {
        case Failure::None:
            break;
        case Failure::Recording:
            Q_EMIT errorOccurred(recordingMessage(words));
            break;
        case Failure::NoOutput:
            // The flag is not reset, so a missing output is told once in the player's life.
            if (!std::exchange(m_noOutputSaid, true))
                Q_EMIT errorOccurred(words);
            break;
        case Failure::Lost:
            sayLost();
            break;
        case Failure::Unreachable:
            Q_EMIT errorOccurred(words);
            break;
        }
        break;
    case Event::Alive:
        // Sound is moving again, so a later loss is worth a new message.
        if (progress)
            m_lossSaid = false;
        break;
    }
}

void AudioPlayer::sayLost()
{
    if (std::exchange(m_lossSaid, true))
        return;
    Q_EMIT errorOccurred(
        tr("Zvuk přestal hrát: zvukový výstup přestal odpovídat. Zkontrolujte reproduktory nebo "
           "sluchátka a spusťte nahrávku znovu."));
}

QString AudioPlayer::recordingMessage(const QString &why) const
{
    return tr("Nahrávku „%1“ nelze přehrát: %2.").arg(m_url, why);
}

void AudioPlayer::setSource(const QString &path)
{
    const bool changed = path != m_url;
    m_url = path;
    m_problem.reset();
    m_playWanted = false;
    if (changed)
        Q_EMIT sourceChanged(path);
    if (path.isEmpty()) {
        post([](SoundPipeline &p) { p.unload(); });
        return;
    }
    // The load is posted even when the path is unchanged, which giveUpPipeline needs to refill a
    // new pipeline. The name is resolved here, before posting, so the sound thread does not use
    // the lookup.
    ++m_loadsUnanswered;
    post([file = m_names.resolve(path), path](SoundPipeline &p) { p.load(file, path); });
}

void AudioPlayer::play()
{
    // Before the load is answered m_problem is unset and play goes ahead; a failure then arrives
    // through follow.
    if (m_problem && !m_problem->isEmpty()) {
        Q_EMIT stateChanged(State::Stopped);
        throw ProgramError(recordingMessage(*m_problem));
    }
    m_playWanted = true;
    post([](SoundPipeline &p) { p.play(); });
}

void AudioPlayer::pause()
{
    m_playWanted = false;
    post([](SoundPipeline &p) { p.pause(); });
}

void AudioPlayer::stop()
{
    m_playWanted = false;
    post([](SoundPipeline &p) { p.stop(); });
}

void AudioPlayer::setMode(Mode mode, bool on)
{
    switch (mode) {
    case Mode::Loop:
        m_loop = on;
        post([on](SoundPipeline &p) { p.setLoop(on); });
        break;
    }
}

void AudioPlayer::close()
{
    if (!m_url.isEmpty())
        Q_EMIT sourceChanged(QString());
    m_url.clear();
    m_problem.reset();
    m_playWanted = false;
    // Without this check, post would start a thread just to unload nothing.
    if (m_pipeline)
        post([](SoundPipeline &p) { p.unload(); });
}
