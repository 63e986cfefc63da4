#include "platform/MediaPlayer.h"

#include "content/ContentTree.h"
#include "platform/ProgramError.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMediaPlayer>
#include <QUrl>

namespace {
// Posted at low priority, like a widget's request to paint, and so handled after the paint
// asked for before it.
const QEvent::Type OpenRequest = QEvent::Type(QEvent::registerEventType());
} // namespace

QtMediaPlayer::QtMediaPlayer(QObject *parent) : MediaPlayer(parent) {}

QMediaPlayer *QtMediaPlayer::player()
{
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(0.5f);
    m_player->setAudioOutput(m_output);
    m_player->setLoops(m_loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) {
                switch (s) {
                case QMediaPlayer::StoppedState:
                    Q_EMIT PlayStateChange(Stopped);
                    break;
                case QMediaPlayer::PausedState:
                    Q_EMIT PlayStateChange(Paused);
                    break;
                case QMediaPlayer::PlayingState:
                    Q_EMIT PlayStateChange(Playing);
                    break;
                }
            });
    return m_player;
}

void QtMediaPlayer::ensureAvailable()
{
    if (!player()->isAvailable())
        throw ProgramError(
            QStringLiteral("Přehrávač zvuku není k dispozici: chybí podpora multimédií."));
}

void QtMediaPlayer::setURL(const QString &path)
{
    ensureAvailable();
    m_url = path;
    if (!m_pending) {
        m_pending = true;
        QCoreApplication::postEvent(this, new QEvent(OpenRequest), Qt::LowEventPriority);
    }
}

void QtMediaPlayer::customEvent(QEvent *e)
{
    if (e->type() == OpenRequest)
        openPending();
    else
        MediaPlayer::customEvent(e);
}

void QtMediaPlayer::openPending()
{
    if (!m_pending)
        return;
    m_pending = false;
    m_player->setSource(m_url.isEmpty() ? QUrl()
                                        : QUrl::fromLocalFile(QDir::current().absoluteFilePath(
                                              ContentTree::resolve(m_url))));
}

void QtMediaPlayer::play()
{
    ensureAvailable();
    openPending();
    m_player->play();
}

void QtMediaPlayer::pause()
{
    ensureAvailable();
    openPending();
    m_player->pause();
}

void QtMediaPlayer::stop()
{
    ensureAvailable();
    // A recording opened later starts stopped.
    m_player->stop();
}

void QtMediaPlayer::setMode(const QString &mode, bool on)
{
    ensureAvailable();
    if (mode != QLatin1String("loop"))
        throw ProgramError(QStringLiteral("Přehrávač nezná režim „%1“.").arg(mode));
    m_loop = on;
    player()->setLoops(on ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void QtMediaPlayer::close()
{
    ensureAvailable();
    m_url.clear();
    m_pending = false;
    m_player->stop();
    m_player->setSource(QUrl());
}
