#include "platform/MediaPlayer.h"

#include "platform/ProgramError.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_output->setVolume(0.5f);
    m_player->setAudioOutput(m_output);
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
}

void QtMediaPlayer::ensureAvailable() const
{
    if (!m_player->isAvailable())
        throw ProgramError(
            QStringLiteral("Přehrávač zvuku není k dispozici: chybí podpora multimédií."));
}

void QtMediaPlayer::setURL(const QString &path)
{
    ensureAvailable();
    m_url = path;
    m_player->setSource(path.isEmpty() ? QUrl()
                                       : QUrl::fromLocalFile(QDir::current().absoluteFilePath(path)));
    m_player->setLoops(m_loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void QtMediaPlayer::play()
{
    ensureAvailable();
    m_player->play();
}

void QtMediaPlayer::pause()
{
    ensureAvailable();
    m_player->pause();
}

void QtMediaPlayer::stop()
{
    ensureAvailable();
    m_player->stop();
}

void QtMediaPlayer::setMode(const QString &mode, bool on)
{
    ensureAvailable();
    if (mode != QLatin1String("loop"))
        throw ProgramError(QStringLiteral("Přehrávač nezná režim „%1“.").arg(mode));
    m_loop = on;
    m_player->setLoops(on ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void QtMediaPlayer::close()
{
    ensureAvailable();
    m_url.clear();
    m_player->stop();
    m_player->setSource(QUrl());
}
