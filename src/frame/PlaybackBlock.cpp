/*
 * Builds a row of four picture buttons over one media player and keeps the two in step. A click on
 * play, pause or stop that passes its check commands the player and notes the active button, while
 * the pictures wait until the player reports its state to showPlayerState. Pointer moves swap
 * hover and plain pictures, and isActive decides which hover picture stays. The panel's show
 * events lead, by way of a posted event, to the check whether the player can play.
 */
#include "frame/PlaybackBlock.h"

#include "art/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "rules/ContentTree.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
const QEvent::Type AvailabilityCheck = QEvent::Type(QEvent::registerEventType());
} // namespace

PlaybackBlock::PlaybackBlock(const PlaybackTraits &traits, QWidget *parent, MediaPlayer *player,
                             NameLookup &names)
    : QObject(parent), m_player(player)
{
    player->setParent(this);
    m_panel = new QWidget(parent);
    m_panel->setObjectName(QStringLiteral("PlayPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(pal);
    m_panel->resize(traits.panelWidth, 104);

    // Both arrays follow the button numbers 1 to 4; the addresses let the loop fill the four
    // members.
    Picture **buttons[] = {&m_playButton, &m_pauseButton, &m_stopButton, &m_loopButton};
    const char *builtin[] = {"btn_play.jpg", "btn_pause.jpg", "btn_stop.jpg", "btn_replay.jpg"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new Picture(names, m_panel);
        b->setObjectName(QStringLiteral("ImgBtn%1").arg(i + 1));
        // Later buttons stand 114 apart and are 100 wide: 114, 228 and 342, so the last ends at
        // 442, inside either panel width. Only the first takes its place from the traits.
        b->setGeometry(i == 0 ? traits.firstButtonLeft : 114 * i, 0, 100, 100);
        b->setCursor(Qt::PointingHandCursor);
        BuiltinArt::show(b, QString::fromLatin1(builtin[i]));
        *buttons[i] = b;
        // A copy for each turn, captured by value: the handlers run long after the loop's counter
        // is gone.
        const int n = i + 1;
        connect(b, &Picture::mouseEntered, this, handler([this, n] { buttonEntered(n); }));
        connect(b, &Picture::mouseLeft, this, handler([this, n] { buttonLeft(n); }));
    }
    connect(m_playButton, &Picture::clicked, this, handler(this, &PlaybackBlock::play));
    connect(m_pauseButton, &Picture::clicked, this, handler(this, &PlaybackBlock::pause));
    connect(m_stopButton, &Picture::clicked, this, handler(this, &PlaybackBlock::stop));
    connect(m_loopButton, &Picture::clicked, this, handler(this, &PlaybackBlock::toggleLoop));
    connect(player, &MediaPlayer::stateChanged, this,
            handler(this, &PlaybackBlock::showPlayerState));
    // Needs all four buttons, so it follows the loop.
    updateAccessibleNames();
    // The panel is a plain widget, so its show events reach the block only through this filter.
    m_panel->installEventFilter(this);
}

bool PlaybackBlock::eventFilter(QObject *watched, QEvent *e)
{
    // Each time its screen is opened, the block says whether it can play. The word comes once
    // the screen has been built and painted, so that the user sees what it is about.
    if (watched == m_panel && e->type() == QEvent::Show && !e->spontaneous())
        QCoreApplication::postEvent(this, new QEvent(AvailabilityCheck), Qt::LowEventPriority);
    // The event is watched, not consumed: the panel still handles its own showing.
    return QObject::eventFilter(watched, e);
}

void PlaybackBlock::customEvent(QEvent *e)
{
    if (e->type() == AvailabilityCheck)
        Application::runHandler([this] { m_player->checkAvailable(); });
    else
        QObject::customEvent(e);
}

// Buttons count from 1 and the table from 0, so button 4 reads row 3. Nothing checks the range.
QString PlaybackBlock::plainPicture(int button)
{
    return ContentTree::picture(ContentTree::PlaybackButtons[button - 1].plain);
}

QString PlaybackBlock::hoverPicture(int button)
{
    return ContentTree::picture(ContentTree::PlaybackButtons[button - 1].hover);
}

QStringList PlaybackBlock::plainPictures()
{
    return {plainPicture(1), plainPicture(2), plainPicture(3), plainPicture(4)};
}

Picture *PlaybackBlock::button(int n) const
{
    Picture *const all[] = {m_playButton, m_pauseButton, m_stopButton, m_loopButton};
    return all[n - 1];
}

// Without a prefetch the null default is passed on, as at every hover and state change; only reset
// hands one in.
void PlaybackBlock::load(int n, bool hover, PicturePrefetch *prefetch)
{
    button(n)->loadFromFile(hover ? hoverPicture(n) : plainPicture(n), prefetch);
}

// The loop button's name tells whether repeat is on, so every change of `loop` has to be followed
// by this call.
void PlaybackBlock::updateAccessibleNames()
{
    m_playButton->setAccessibleName(QStringLiteral("Přehrát"));
    m_pauseButton->setAccessibleName(QStringLiteral("Pozastavit"));
    m_stopButton->setAccessibleName(QStringLiteral("Zastavit"));
    m_loopButton->setAccessibleName(loop ? QStringLiteral("Opakovat — zapnuto")
                                         : QStringLiteral("Opakovat — vypnuto"));
}

void PlaybackBlock::play()
{
    if (playAllowed && !playAllowed())
        return;
    m_player->play();
    // Noted after the player's call, so a call that raises leaves the old active button. The
    // pictures change only once the player reports playing.
    activeButton = ActiveButton::Play;
}

void PlaybackBlock::pause()
{
    // Pausing twice does nothing the second time, because the first pause made Pause the active
    // button.
    if (activeButton != ActiveButton::Play)
        return;
    m_player->pause();
    activeButton = ActiveButton::Pause;
}

void PlaybackBlock::stop()
{
    m_player->stop();
    activeButton = ActiveButton::Stop;
}

void PlaybackBlock::toggleLoop()
{
    loop = !loop;
    updateAccessibleNames();
    m_player->setMode(MediaPlayer::Mode::Loop, loop);
}

void PlaybackBlock::buttonEntered(int n)
{
    load(n, true);
}

// Play, pause and stop exclude one another, but the loop button, number 4, goes by its own flag
// and can be active beside any of them.
bool PlaybackBlock::isActive(int n) const
{
    switch (n) {
    case 1:
        return activeButton == ActiveButton::Play;
    case 2:
        return activeButton == ActiveButton::Pause;
    case 3:
        return activeButton == ActiveButton::Stop;
    default:
        return loop;
    }
}

// While the player plays, leaving button 1 keeps its hover picture as the mark of the active
// button, whereas leaving button 2 brings its plain picture back.
void PlaybackBlock::buttonLeft(int n)
{
    if (!isActive(n))
        load(n, false);
}

void PlaybackBlock::showPlayerState(MediaPlayer::State newState)
{
    // Stopped, paused and playing make stop, pause and play the active button.
    ActiveButton active;
    switch (newState) {
    case MediaPlayer::State::Stopped:
        active = ActiveButton::Stop;
        break;
    case MediaPlayer::State::Paused:
        active = ActiveButton::Pause;
        break;
    case MediaPlayer::State::Playing:
        active = ActiveButton::Play;
        break;
    default:
        return; // a state the buttons do not show
    }
    // One of the three gets its hover picture and the others their plain ones: a report of Paused
    // loads 1 plain, 2 hover, 3 plain. The loop button is left alone. The state is taken last, so
    // a load that raises leaves the active button as it was.
    load(1, active == ActiveButton::Play);
    load(2, active == ActiveButton::Pause);
    load(3, active == ActiveButton::Stop);
    activeButton = active;
}

void PlaybackBlock::loadRecording(const std::optional<QString> &audioPath)
{
    m_player->setSource(audioPath.value_or(QString()));
    m_player->stop();
}

// Resets the buttons and the repeat mode only; the player is not told to stop here, which is what
// loadRecording does.
void PlaybackBlock::reset(PicturePrefetch *prefetch)
{
    for (int n = 1; n <= 4; ++n)
        load(n, false, prefetch);
    loop = false;
    m_player->setMode(MediaPlayer::Mode::Loop, false);
    updateAccessibleNames();
    activeButton = ActiveButton::None;
}

void PlaybackBlock::resetLoop()
{
    loop = false;
    m_player->setMode(MediaPlayer::Mode::Loop, false);
    updateAccessibleNames();
    // Turning the flag off changes no picture by itself, so a hover picture kept while repeat was
    // on is replaced here.
    m_loopButton->loadFromFile(plainPicture(4));
}

void PlaybackBlock::closePlayer()
{
    m_player->close();
}
