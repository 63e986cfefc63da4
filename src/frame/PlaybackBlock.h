#pragma once

#include "platform/MediaPlayer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
class NameLookup;
class Picture;
class PicturePrefetch;

// What tells the season player's and the magic box's playback blocks apart.
struct PlaybackTraits
{
    int panelWidth;      // 457 or 450
    int firstButtonLeft; // -1 or 0
};

namespace PlaybackKind {
inline const PlaybackTraits SeasonPlayer{457, -1};
inline const PlaybackTraits MagicBox{450, 0};
} // namespace PlaybackKind

// Four picture buttons (play, pause, stop, loop) over a media player. The buttons follow the
// play state the player reports; their pictures are read from image/ each time they change.
// Whenever its screen is opened, the block reports a player that cannot play.
class PlaybackBlock : public QObject
{
    Q_OBJECT
public:
    // Which of play, pause and stop is the active button: the one last clicked or the one of
    // the state the player last reported. Not the player's own numbering: the player's stopped
    // (1) makes stop (3) the active button.
    enum class ActiveButton : std::uint8_t
    {
        None = 0,
        Play = 1,
        Pause = 2,
        Stop = 3
    };
    Q_ENUM(ActiveButton)

    // `player` becomes the block's child; the buttons are built on a new panel in `parent` and
    // read their pictures through `names`, the book's lookup.
    PlaybackBlock(const PlaybackTraits &traits, QWidget *parent, MediaPlayer *player,
                  NameLookup &names);

    // The white panel that holds the four buttons.
    QWidget *panel() const { return m_panel; }
    Picture *playButton() const { return m_playButton; }
    Picture *pauseButton() const { return m_pauseButton; }
    Picture *stopButton() const { return m_stopButton; }
    Picture *loopButton() const { return m_loopButton; }
    MediaPlayer *player() const { return m_player; }

    ActiveButton activeButton = ActiveButton::None;
    bool loop = false;

    // Play acts only while this says so (the magic box needs a selected item).
    std::function<bool()> playAllowed;

    // Points the player at a recording and stops it: loaded and silent. No path points it at
    // nothing, so that nothing plays.
    void loadRecording(const std::optional<QString> &audioPath);
    // Puts the buttons back to their plain pictures (taken from `prefetch` when it holds them),
    // loop off, no active button.
    void reset(PicturePrefetch *prefetch = nullptr);
    void resetLoop();
    void closePlayer();

    void play();
    void pause();
    void stop();
    void toggleLoop();
    void buttonEntered(int button);
    void buttonLeft(int button);
    void showPlayerState(MediaPlayer::State newState);

    // The picture files of a button, 1 to 4.
    static QString plainPicture(int button);
    static QString hoverPicture(int button);
    // The picture files the full reset reads.
    static QStringList plainPictures();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void customEvent(QEvent *e) override;

private:
    QWidget *m_panel;
    Picture *m_playButton;
    Picture *m_pauseButton;
    Picture *m_stopButton;
    Picture *m_loopButton;
    MediaPlayer *m_player;

    Picture *button(int n) const;
    // Whether button n (1 to 4) is the active one, whose hover picture stays.
    bool isActive(int n) const;
    void load(int button, bool hover, PicturePrefetch *prefetch = nullptr);
    void updateAccessibleNames();
};
