#pragma once

#include <QObject>
#include <QString>

// The media player as the playback buttons see it. stateChanged reports stopped, paused and
// playing on the GUI thread, where they change. A call that cannot be carried out raises
// ProgramError: play, when the recording is known to be missing or not playable. What goes wrong
// later (a recording found broken once play was pressed, a sound output that is missing or
// lost) is reported by errorOccurred, and the player stops.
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

Q_SIGNALS:
    void stateChanged(MediaPlayer::State newState);
    // The player was pointed at another recording (or at nothing).
    void sourceChanged(const QString &path);
    // A message for the user, about the recording or the sound output.
    void errorOccurred(const QString &message);
};
