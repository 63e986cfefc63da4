#pragma once

#include "frame/Playback.h"
#include "platform/PictureFiles.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>

class NameLookup;
class PictureButton;
class PicturePrefetch;
namespace BuiltinArt {
class Cache;
}

// What tells the season player's and the magic box's playback buttons apart.
struct PlaybackTraits
{
    int panelWidth;      // 457 or 450
    int firstButtonLeft; // -1 or 0
};

namespace PlaybackKind {
inline const PlaybackTraits SeasonPlayer{457, -1};
inline const PlaybackTraits MagicBox{450, 0};
} // namespace PlaybackKind

// The white panel with the four picture buttons: play, pause, stop and repeat ("loop"). A click
// is an intent, given by a signal; the buttons show the active button and repeat they are told,
// and the pictures of the player's state when the player reports it. Their pictures are read
// from image/ each time they change.
class PlaybackButtons : public QWidget
{
    Q_OBJECT
public:
    enum class Button : std::uint8_t
    {
        Play,
        Pause,
        Stop,
        Loop
    };
    Q_ENUM(Button)

    // The buttons read their pictures through `names`, the book's lookup, and show the built-in
    // ones from `art`; both outlive them.
    PlaybackButtons(const PlaybackTraits &traits, QWidget *parent, NameLookup &names,
                    BuiltinArt::Cache &art);

    // Joins the buttons to `playback`, once: a click runs its intent as a handler of the
    // program, and the buttons show its state and pass on its messages to the user.
    void setPlayback(Playback *playback);

    PictureButton *button(Button b) const;
    // The active button as the buttons show it, whose hover picture stays.
    Playback::ActiveButton activeButton() const { return m_activeButton; }

    void setActiveButton(Playback::ActiveButton activeButton);
    // Shows the state the player reported: the active one of play, pause and stop with its
    // hover picture, the other two plain. A picture that cannot be read raises ProgramError and
    // leaves the active button as it was.
    void showPlayerState(Playback::ActiveButton activeButton);
    void setLoop(bool on);
    // Every button's plain picture, taken from `prefetch` when it holds it. A screen shows them
    // before it resets the playback, so that a picture that cannot be read leaves the state as
    // it was.
    void showPlainPictures(PicturePrefetch *prefetch = nullptr);
    void showPlainPicture(Button b);

    void buttonEntered(Button b);
    // The hover picture stays on the active button and on repeat while it is on.
    void buttonLeft(Button b);

    static QString plainPicture(Button b);
    static QString hoverPicture(Button b);
    // The picture files showPlainPictures reads.
    static QStringList plainPictures();

Q_SIGNALS:
    void play();
    void pause();
    void stop();
    void toggleLoop();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    bool isActive(Button b) const;
    void load(Button b, bool hover, PicturePrefetch *prefetch = nullptr);
    void updateAccessibleNames();

    std::array<PictureButton *, 4> m_buttons{};
    Playback::ActiveButton m_activeButton = Playback::ActiveButton::None;
    bool m_loop = false;
    // Every button's plain and hover pictures while the screen is shown.
    PictureShelf m_shelf;
};
