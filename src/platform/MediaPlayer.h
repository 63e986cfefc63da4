#pragma once

#include "platform/AfterPaint.h"

#include <QObject>
#include <QString>

#include <optional>

class QMediaPlayer;
class QAudioOutput;
class NameLookup;

// The media player as the playback buttons see it. stateChanged reports stopped, paused and
// playing on the GUI thread. A call that cannot be carried out raises ProgramError: play, when
// the recording is missing or cannot be played. A recording that fails while it plays is
// reported by errorOccurred, and the player stops.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    // The play states the player reports, with the numbers the player gives them.
    enum class State : int
    {
        Stopped = 1,
        Paused = 2,
        Playing = 3
    };
    Q_ENUM(State)

    // The player's modes: repeat ("loop") is the one the buttons use.
    enum class Mode
    {
        Loop
    };
    Q_ENUM(Mode)

    using QObject::QObject;

    // Points the player at a file (relative to the working directory); an empty path points
    // it at nothing.
    virtual void setSource(const QString &path) = 0;
    virtual QString source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Loop stays in force across changes of URL.
    virtual void setMode(Mode mode, bool on) = 0;
    virtual void close() = 0;

    // Raises ProgramError, saying why, when there is no player to play with; the program goes on
    // without sound then.
    virtual void checkAvailable() {}

Q_SIGNALS:
    void stateChanged(MediaPlayer::State newState);
    // A message for the user, about the recording that was playing.
    void errorOccurred(const QString &message);
};

// The player on Qt Multimedia, at volume 50 of 100, on the FFmpeg backend where Qt has it and
// the system has a sound output (QT_MEDIA_BACKEND chooses another). A recording is read through
// before it is given to Qt: one that is missing, empty, cut short or not MP3 is not played, and
// play says why. Repeat is the player's own: each time the recording ends it starts again. Where
// the system has no Qt Multimedia backend, the player keeps what it is told (the recording, repeat)
// and plays nothing: play and pause raise ProgramError, as does checkAvailable.
class QtMediaPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    // Recordings are found through `names`, the book's lookup.
    explicit QtMediaPlayer(NameLookup &names, QObject *parent = nullptr);

    void setSource(const QString &path) override;
    QString source() const override { return m_url; }
    void play() override;
    void pause() override;
    void stop() override;
    void setMode(Mode mode, bool on) override;
    void close() override;
    void checkAvailable() override;

    // The Qt Multimedia player, made on first use: starting the media framework takes a moment
    // that the program's start need not wait for. Null where there is no backend.
    QMediaPlayer *player();

    // Whether Qt Multimedia has a backend to load here: the one QT_MEDIA_BACKEND names, or any.
    static bool backendPresent();
    // Asks Qt Multimedia for its FFmpeg backend, unless QT_MEDIA_BACKEND names one, the system
    // lacks it or has no sound output. Qt 6.4's GStreamer backend, its default on Linux, loses the
    // start of a recording and, after a stop, every later play; its FFmpeg backend plays from the
    // first syllable. Takes effect when called before the first player is made.
    static void preferFfmpegBackend();

private:
    bool available();
    // Points the Qt Multimedia player at the recording.
    void open();
    // Whether the Qt Multimedia player is still reading the last recording it was given.
    bool loading() const;
    // Carries out what waited for the last recording to be read.
    void loaded();
    // Why the recording cannot be played, in the program's language; empty when it can. Read
    // once for each recording.
    QString problem();
    QString problemMessage(const QString &why) const;
    void followQtState(int state);
    void qtError(const QString &text);

    NameLookup &m_names;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    std::optional<bool> m_backend; // looked for once, on first use
    QString m_url;
    bool m_loop = false;
    // A new recording is opened after the paint already asked for, so that the screen that
    // asked for it does not wait for the media framework to read the file. Play and pause open
    // it at once.
    AfterPaint m_open{[this] { open(); }};
    // While the player reads a recording, a new one and a stop wait until it has (see open()):
    // whether a recording waits to be opened, and what the buttons asked for meanwhile.
    enum class Then
    {
        Nothing,
        Play,
        Pause,
        Stop
    };
    // The recording whose problem() was read last, and what it was.
    QString m_checkedUrl;
    QString m_problem;
    // Play was asked for and neither pause nor stop since: an end then starts a repeat over.
    bool m_playing = false;
    bool m_openWhenLoaded = false;
    bool m_settingSource = false;
    Then m_then = Then::Nothing;
};
