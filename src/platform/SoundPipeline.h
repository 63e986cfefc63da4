#pragma once

#include "audio/Mp3Reader.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>

class QAudioSink;

// The decoded samples waiting for the sound device: decoded a little ahead of what the device
// has taken, so that play finds them ready and decoding never keeps the device waiting; from
// the first sample again at the end while repeat is on. Memory stays at that lead whatever the
// recording's length.
class DecodedSamples
{
public:
    explicit DecodedSamples(Mp3Reader &reader) : m_reader(reader) {}

    // Empties the lead and decodes it again from where the reader is.
    void refill();
    void setLoop(bool on) { m_loop = on; }
    // The samples ready to be handed out, decoded again at the end where repeat is on.
    QByteArrayView ready();
    // `bytes` of ready() were handed out.
    void handedOut(qint64 bytes);
    // Whether the recording has been handed out to its end (and repeat is off).
    bool finished() const { return m_end && m_queue.size() == m_head; }
    // Whether decoding failed; the reader says why.
    bool failed() const { return m_failed; }
    // How much has been handed out since refill(), in microseconds of sound.
    qint64 handedOutUs() const;

private:
    void topUp();

    Mp3Reader &m_reader;
    QByteArray m_queue;
    qsizetype m_head = 0;
    qint64 m_handedOut = 0;
    bool m_loop = false;
    bool m_end = false;
    bool m_failed = false;
};

// What plays the recordings, on an audio thread of its own: the reader, the decoded samples and
// Qt's audio sink on the system's default sound output, written to as it has room (Qt 6.4's
// PulseAudio sink pulls only whole periods, and with a buffer that is not a number of periods it
// waits for ever before its first sound). A sound server that hangs can block the
// sink's calls for as long as it hangs, so nothing here is called from the GUI thread: the player
// posts each command, and the pipeline reports back by signal. Each command answers with
// commandDone(); while it plays, heard() comes at least every tenth of a second.
class SoundPipeline : public QObject
{
    Q_OBJECT
public:
    // What the pipeline reports.
    enum class Event
    {
        Loaded,  // the recording was read: `words` say why it cannot be played, or are empty
        Playing, // the sink has started (or resumed)
        Paused,
        Stopped, // on stop: ready to play from the first sample
        Ended,   // played to its end: ready to play again from the first sample
        Failed,  // stopped: `words` are the message for the user
        Alive    // a heartbeat while playing; `progress` says whether sound went out since
    };
    Q_ENUM(Event)
    enum class Failure
    {
        None,
        Recording,  // the recording cannot be played (read, frames or decoding)
        NoOutput,   // the system has no sound output
        Lost,       // the sound output stopped taking sound while it played
        Unreachable // the sound output does not open
    };
    Q_ENUM(Failure)

    explicit SoundPipeline(QObject *parent = nullptr);
    ~SoundPipeline() override;

    // The commands, each run on the pipeline's thread in the order posted.
    void load(const QString &path, const QString &shownAs);
    void unload();
    void play();
    void pause();
    void stop();
    void setLoop(bool on);

    // Called from any thread: the pipeline plays no more, whatever it is blocked in now. For a
    // pipeline the player has given up on.
    void abandon();
    // Called on the pipeline's thread when it starts: the system's sound interfaces are made
    // ready for the thread (COM on Windows, undone in the destructor).
    void threadStarted();

Q_SIGNALS:
    // The command numbered `number` has been carried out.
    void commandDone(quint64 number);
    void reported(SoundPipeline::Event event, SoundPipeline::Failure failure, const QString &words,
                  bool progress);

private:
    void startSink();
    // Stops what plays or waits to play.
    void halt();
    // Stops what plays and gets the first sample ready, reporting nothing: the caller says
    // why it stopped.
    void settle();
    enum class Deletion
    {
        Later, // after the command that closes it
        Now    // once the thread's loop has ended
    };
    void closeSink(Deletion deletion = Deletion::Later);
    QAudioSink *makeSink(const QAudioDevice &device, const Mp3Reader::Format &format);
    // Makes the sink play will start, for the recording as it is decoded now: play then only
    // opens the device's stream.
    void prepareSink();
    // Hands the device what it has room for.
    void feed();
    void sinkStateChanged();
    void watch();
    void rewind();
    void fail(Failure failure, const QString &words);
    void report(Event event) { Q_EMIT reported(event, Failure::None, QString(), false); }
    // The sample formats to offer the device, in order.
    QList<Mp3Reader::Format> formatsToTry(const QAudioDevice &device) const;

    Mp3Reader m_reader;
    DecodedSamples m_samples{m_reader};
    QAudioSink *m_sink = nullptr;
    QIODevice *m_output = nullptr; // the sink's own, written to
    QAudioSink *m_ready = nullptr; // made ahead by prepareSink(), not started
    QAudioDevice m_readyDevice;
    Mp3Reader::Format m_readyFormat;
    // Since the device last took samples while there were samples to take.
    QElapsedTimer m_sinceTaken;
    QString m_shownAs;
    Mp3Reader::Problem m_problem;
    enum class Wanted
    {
        Stopped,
        Playing,
        Paused
    };
    Wanted m_wanted = Wanted::Stopped;
    bool m_loop = false;
    // The format the device took last, tried first next time.
    Mp3Reader::Format m_deviceFormat;
    // While play waits for an output that does not open yet (a sound server being restarted).
    QElapsedTimer m_waitingForOutput;
    QTimer m_retry;
    QTimer m_feed;
    QTimer m_watch;
    qint64 m_handedOutAtLastBeat = 0;
    // Since the end of the recording was handed out, until the device has played it.
    QElapsedTimer m_draining;
    std::atomic<bool> m_abandoned{false};
    bool m_comReady = false;
};
