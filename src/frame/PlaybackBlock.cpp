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
    stPlayer = ActiveButton::Play;
}

void PlaybackBlock::ImgBtn2Click()
{
    if (stPlayer != ActiveButton::Play)
        return;
    WindowsMediaPlayer->pause();
    stPlayer = ActiveButton::Pause;
}

void PlaybackBlock::ImgBtn3Click()
{
    WindowsMediaPlayer->stop();
    stPlayer = ActiveButton::Stop;
}

void PlaybackBlock::ImgBtn4Click()
{
    loop = !loop;
    updateAccessibleNames();
    WindowsMediaPlayer->setMode(MediaPlayer::Mode::Loop, loop);
}

void PlaybackBlock::ImgBtnMouseEnter(int n)
{
    load(n, true);
}

bool PlaybackBlock::isActive(int n) const
{
    switch (n) {
    case 1:
        return stPlayer == ActiveButton::Play;
    case 2:
        return stPlayer == ActiveButton::Pause;
    case 3:
        return stPlayer == ActiveButton::Stop;
    default:
        return loop;
    }
}

void PlaybackBlock::ImgBtnMouseLeave(int n)
{
    if (!isActive(n))
        load(n, false);
}

void PlaybackBlock::WindowsMediaPlayerPlayStateChange(MediaPlayer::State newState)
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
    load(1, active == ActiveButton::Play);
    load(2, active == ActiveButton::Pause);
    load(3, active == ActiveButton::Stop);
    stPlayer = active;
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
    WindowsMediaPlayer->setMode(MediaPlayer::Mode::Loop, false);
    updateAccessibleNames();
    stPlayer = ActiveButton::None;
}

void PlaybackBlock::loopReset()
{
    loop = false;
    WindowsMediaPlayer->setMode(MediaPlayer::Mode::Loop, false);
    updateAccessibleNames();
    ImgBtn4->loadFromFile(plainPicture(4));
}

void PlaybackBlock::closePlayer()
{
    WindowsMediaPlayer->close();
}
