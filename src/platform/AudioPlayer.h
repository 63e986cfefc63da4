#pragma once

#include "platform/AfterPaint.h"
#include "platform/MediaPlayer.h"
#include "platform/SoundPipeline.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

class NameLookup;
class QThread;

// The program's player: recordings decoded by libmpg123 and played through Qt's audio sink at
// volume 50 of 100, the same on every system. The work is a SoundPipeline's, on a thread of its
// own; this side only posts commands and follows its reports, so the GUI thread never waits on
// the sound device, the disc or the decoder. A recording is read and decoded ahead as soon as
// it is chosen, so that play sounds from its first sample at once. A pipeline that does not
// answer (a sound server that hangs) is given up and a new one made for the next command.
class AudioPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    // Recordings are found through `names`, the book's lookup.
    explicit AudioPlayer(NameLookup &names, QObject *parent = nullptr);
    ~AudioPlayer() override;

    void setSource(const QString &path) override;
    QString source() const override { return m_url; }
    void play() override;
    void pause() override;
    void stop() override;
    void setMode(Mode mode, bool on) override;
    void close() override;

    // How long a pipeline may leave a command unanswered, or be silent while it plays, before
    // it is given up.
    static constexpr int patienceMs = 1500;

    // Whether a sound thread given up on is still held by the sound system (a sound server
    // that hung and never answered it). Qt's clean-up of its sound connection at the process's
    // end would then wait on it or abort: the program ends without running it (std::_Exit).
    static bool soundThreadsHeld();

private:
    SoundPipeline *pipeline();
    template <typename Command> void post(Command command);
    void commandDone(quint64 number);
    void follow(SoundPipeline::Event event, SoundPipeline::Failure failure, const QString &words,
                bool progress);
    void watchPipeline();
    void giveUpPipeline();
    void sayLost();
    QString recordingMessage(const QString &why) const;

    NameLookup &m_names;
    QThread *m_thread = nullptr;
    SoundPipeline *m_pipeline = nullptr;
    // Pipelines given up on, blocked in the sound device; their threads end when it lets go.
    std::vector<QPointer<QThread>> m_givenUp;
    QString m_url;
    // Why the recording cannot be played, once its pipeline has read it; empty when it can.
    std::optional<QString> m_problem;
    int m_loadsUnanswered = 0;
    bool m_loop = false;
    // Play was asked for and neither pause nor stop since.
    bool m_playWanted = false;
    // The pipeline reported playing.
    bool m_playing = false;
    // The loss of the sound output is said once, until sound goes out again.
    bool m_lossSaid = false;
    bool m_noOutputSaid = false;
    quint64 m_posted = 0;
    quint64 m_answered = 0;
    QElapsedTimer m_waiting;   // since the oldest command not yet answered was posted
    QElapsedTimer m_lastHeard; // since the pipeline last reported
    QTimer m_watchdog;
    // Qt's connection to the sound system is made on this thread once the screen has been
    // painted, not inside a showing nor on a pipeline's thread that may be given up.
    AfterPaint m_devices;
};
