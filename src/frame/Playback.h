#pragma once

#include "platform/MediaPlayer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// What the playback buttons stand for, without the buttons: the media player, which of play,
// pause and stop is the active button, repeat, and whether play may act. It takes the buttons'
// intents and the screen's, and reports what the buttons are to show by signals. An intent the
// player cannot carry out raises ProgramError and leaves the state as it was.
class Playback : public QObject
{
    Q_OBJECT
public:
    // Which of play, pause and stop is the active button, the one whose hover picture stays:
    // the one last clicked or the one of the state the player last reported.
    enum class ActiveButton : std::uint8_t
    {
        None,
        Play,
        Pause,
        Stop
    };
    Q_ENUM(ActiveButton)

    // `player` becomes this object's child.
    explicit Playback(MediaPlayer *player, QObject *parent = nullptr);

    MediaPlayer *player() const { return m_player; }
    ActiveButton activeButton() const { return m_activeButton; }
    bool loop() const { return m_loop; }

    // Play acts only while `allowed` says so (the magic box needs a chosen poem); without it,
    // always.
    void setPlayAllowed(std::function<bool()> allowed);
    // Shows a state the player reported (the buttons' pictures), before the state is taken: a
    // show that raises ProgramError leaves the active button as it was.
    void setStateView(std::function<void(ActiveButton)> show);

    void play();
    // Pauses only what plays: pause is no intent while another button is the active one.
    void pause();
    void stop();
    void toggleLoop();

    // Points the player at a recording and stops it: loaded and silent. No path points it at
    // nothing, so that nothing plays.
    void loadRecording(const std::optional<QString> &audioPath);
    // No active button and repeat off. The pictures are the buttons' to reset
    // (PlaybackButtons::showPlainPictures), as only they know where to read them from.
    void reset();
    // Repeat off; the active button stays.
    void resetLoop();
    void closePlayer();

Q_SIGNALS:
    // An intent made another button the active one. The pictures stay until the player
    // reports the state it is in.
    void activeButtonChanged(Playback::ActiveButton activeButton);
    // The player reported its state, which makes `activeButton` the active one, whether it was
    // already or not: the buttons show it.
    void playerStateChanged(Playback::ActiveButton activeButton);
    void loopChanged(bool loop);
    // A message for the user, from work no handler of the user's waits for: a recording that
    // failed once play was pressed, or a sound output missing or lost.
    void errorOccurred(const QString &message);

private:
    void setActiveButton(ActiveButton activeButton);
    void setLoop(bool on);
    void followPlayer(MediaPlayer::State state);

    MediaPlayer *m_player;
    ActiveButton m_activeButton = ActiveButton::None;
    bool m_loop = false;
    std::function<bool()> m_playAllowed;
    std::function<void(ActiveButton)> m_showState;
};
