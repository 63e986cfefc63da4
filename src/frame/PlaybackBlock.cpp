#include "frame/PlaybackBlock.h"

#include "art/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/MediaPlayer.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
const char *const names[] = {"play", "pause", "stop", "replay"};
const QEvent::Type AvailabilityCheck = QEvent::Type(QEvent::registerEventType());
} // namespace

PlaybackBlock::PlaybackBlock(const PlaybackTraits &traits, QWidget *parent, MediaPlayer *player)
    : QObject(parent), WindowsMediaPlayer(player)
{
    player->setParent(this);
    PlayPanel = new QWidget(parent);
    PlayPanel->setObjectName(QStringLiteral("PlayPanel"));
    PlayPanel->setAutoFillBackground(true);
    QPalette pal = PlayPanel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    PlayPanel->setPalette(pal);
    PlayPanel->resize(traits.panelWidth, 104);

    Picture **buttons[] = {&ImgBtn1, &ImgBtn2, &ImgBtn3, &ImgBtn4};
    const char *builtin[] = {"btn_play.jpg", "btn_pause.jpg", "btn_stop.jpg", "btn_replay.jpg"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new Picture(PlayPanel);
        b->setObjectName(QStringLiteral("ImgBtn%1").arg(i + 1));
        b->setGeometry(i == 0 ? traits.firstButtonLeft : 114 * i, 0, 100, 100);
        b->setCursor(Qt::PointingHandCursor);
        BuiltinArt::show(b, QString::fromLatin1(builtin[i]));
        *buttons[i] = b;
        const int n = i + 1;
        connect(b, &Picture::mouseEntered, this, handler([this, n] { ImgBtnMouseEnter(n); }));
        connect(b, &Picture::mouseLeft, this, handler([this, n] { ImgBtnMouseLeave(n); }));
    }
    connect(ImgBtn1, &Picture::clicked, this, handler(this, &PlaybackBlock::ImgBtn1Click));
    connect(ImgBtn2, &Picture::clicked, this, handler(this, &PlaybackBlock::ImgBtn2Click));
    connect(ImgBtn3, &Picture::clicked, this, handler(this, &PlaybackBlock::ImgBtn3Click));
    connect(ImgBtn4, &Picture::clicked, this, handler(this, &PlaybackBlock::ImgBtn4Click));
    connect(player, &MediaPlayer::PlayStateChange, this,
            handler(this, &PlaybackBlock::WindowsMediaPlayerPlayStateChange));
    updateAccessibleNames();
    PlayPanel->installEventFilter(this);
}

bool PlaybackBlock::eventFilter(QObject *watched, QEvent *e)
{
    // Each time its screen is opened, the block says whether it can play. The word comes once
    // the screen has been built and painted, so that the user sees what it is about.
    if (watched == PlayPanel && e->type() == QEvent::Show && !e->spontaneous())
        QCoreApplication::postEvent(this, new QEvent(AvailabilityCheck), Qt::LowEventPriority);
    return QObject::eventFilter(watched, e);
}

void PlaybackBlock::customEvent(QEvent *e)
{
    if (e->type() == AvailabilityCheck)
        Application::runHandler([this] { WindowsMediaPlayer->checkAvailable(); });
    else
        QObject::customEvent(e);
}

QString PlaybackBlock::plainPicture(int button)
{
    return QStringLiteral("image/%1.jpg").arg(QLatin1String(names[button - 1]));
}

QString PlaybackBlock::hoverPicture(int button)
{
    return QStringLiteral("image/%1_hover.jpg").arg(QLatin1String(names[button - 1]));
}

QStringList PlaybackBlock::plainPictures()
{
    return {plainPicture(1), plainPicture(2), plainPicture(3), plainPicture(4)};
}

Picture *PlaybackBlock::button(int n) const
{
    Picture *const all[] = {ImgBtn1, ImgBtn2, ImgBtn3, ImgBtn4};
    return all[n - 1];
}

void PlaybackBlock::load(int n, bool hover, PicturePrefetch *prefetch)
{
    button(n)->loadFromFile(hover ? hoverPicture(n) : plainPicture(n), prefetch);
}

void PlaybackBlock::updateAccessibleNames()
{
    ImgBtn1->setAccessibleName(QStringLiteral("Přehrát"));
    ImgBtn2->setAccessibleName(QStringLiteral("Pozastavit"));
    ImgBtn3->setAccessibleName(QStringLiteral("Zastavit"));
    ImgBtn4->setAccessibleName(loop ? QStringLiteral("Opakovat — zapnuto")
                                    : QStringLiteral("Opakovat — vypnuto"));
}

void PlaybackBlock::ImgBtn1Click()
{
    if (playAllowed && !playAllowed())
        return;
    WindowsMediaPlayer->play();
    stPlayer = PlayActive;
}

void PlaybackBlock::ImgBtn2Click()
{
    if (stPlayer != PlayActive)
        return;
    WindowsMediaPlayer->pause();
    stPlayer = PauseActive;
}

void PlaybackBlock::ImgBtn3Click()
{
    WindowsMediaPlayer->stop();
    stPlayer = StopActive;
}

void PlaybackBlock::ImgBtn4Click()
{
    loop = !loop;
    updateAccessibleNames();
    WindowsMediaPlayer->setMode(QStringLiteral("loop"), loop);
}

void PlaybackBlock::ImgBtnMouseEnter(int n)
{
    load(n, true);
}

void PlaybackBlock::ImgBtnMouseLeave(int n)
{
    const bool active = n == 4 ? loop : stPlayer == n;
    if (!active)
        load(n, false);
}

void PlaybackBlock::WindowsMediaPlayerPlayStateChange(int newState)
{
    // The player's 1 stopped, 2 paused, 3 playing make stop, pause, play the active button.
    int active;
    switch (newState) {
    case 1:
        active = StopActive;
        break;
    case 2:
        active = PauseActive;
        break;
    case 3:
        active = PlayActive;
        break;
    default:
        return;
    }
    for (int n = 1; n <= 3; ++n)
        load(n, n == active);
    stPlayer = std::uint8_t(active);
}

void PlaybackBlock::LoadPoem(const std::optional<QString> &audioPath)
{
    WindowsMediaPlayer->setURL(audioPath.value_or(QString()));
    WindowsMediaPlayer->stop();
}

void PlaybackBlock::fullReset(PicturePrefetch *prefetch)
{
    for (int n = 1; n <= 4; ++n)
        load(n, false, prefetch);
    loop = false;
    WindowsMediaPlayer->setMode(QStringLiteral("loop"), false);
    updateAccessibleNames();
    stPlayer = None;
}

void PlaybackBlock::loopReset()
{
    loop = false;
    WindowsMediaPlayer->setMode(QStringLiteral("loop"), false);
    updateAccessibleNames();
    ImgBtn4->loadFromFile(plainPicture(4));
}

void PlaybackBlock::closePlayer()
{
    WindowsMediaPlayer->close();
}
