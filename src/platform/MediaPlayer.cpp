#include "platform/MediaPlayer.h"

#include "rules/ContentTree.h"
#include "rules/FileErrors.h"
#include "rules/Mp3Stream.h"
#include "rules/ProgramError.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPluginLoader>
#include <QTimer>
#include <QUrl>

#include <utility>

QtMediaPlayer::QtMediaPlayer(NameLookup &names, QObject *parent)
    : MediaPlayer(parent), m_names(names)
{}

QMediaPlayer *QtMediaPlayer::player()
{
    if (m_player)
        return m_player;
    if (!m_backend) {
        preferFfmpegBackend();
        m_backend = backendPresent();
    }
    // Without a backend Qt Multimedia ends the whole program as soon as a player is made, so
    // none is made. On purpose, a missing player does not stop the program's start: it runs
    // without sound, and each screen with playback buttons says so when it is opened. The
    // rhymes, their names and their page numbers are worth having without their recordings.
    if (!*m_backend)
        return nullptr;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(0.5f);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { followQtState(s); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this] {
        // Not the reports that setSource() itself gives on its way.
        if (!m_settingSource && !loading())
            loaded();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &text) {
                if (error != QMediaPlayer::NoError)
                    qtError(text);
            });
    return m_player;
}

void QtMediaPlayer::followQtState(int state)
{
    switch (QMediaPlayer::PlaybackState(state)) {
    case QMediaPlayer::StoppedState:
        // The end of the recording while it was to play: over again when repeat is on. The
        // buttons keep showing play meanwhile.
        if (m_playing && m_loop && m_problem.isEmpty()) {
            QTimer::singleShot(0, this, [this] {
                if (m_playing && m_loop && m_player->playbackState() == QMediaPlayer::StoppedState)
                    m_player->play();
            });
            return;
        }
        m_playing = false;
        Q_EMIT stateChanged(State::Stopped);
        break;
    case QMediaPlayer::PausedState:
        Q_EMIT stateChanged(State::Paused);
        break;
    case QMediaPlayer::PlayingState:
        Q_EMIT stateChanged(State::Playing);
        break;
    }
}

void QtMediaPlayer::qtError(const QString &text)
{
    if (m_url.isEmpty())
        return;
    // The recording passed the reading through, yet Qt cannot play it.
    m_checkedUrl = m_url;
    m_problem = tr("přehrávač ji neumí přehrát (%1)").arg(text);
    if (!m_playing)
        return; // said when play is pressed
    m_playing = false;
    m_player->stop();
    Q_EMIT stateChanged(State::Stopped);
    Q_EMIT errorOccurred(problemMessage(m_problem));
}

QString QtMediaPlayer::problem()
{
    if (m_url == m_checkedUrl)
        return m_problem;
    m_checkedUrl = m_url;
    m_problem.clear();
    if (m_url.isEmpty())
        return m_problem;
    QFile file(m_names.resolve(m_url));
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = describeFileProblem(file.fileName(), file.error(), file.errorString());
        return m_problem;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_problem = describeFileProblem(file.fileName(), file.error(), file.errorString());
        return m_problem;
    }
    m_problem = Mp3Stream::describe(Mp3Stream::examine(data).verdict);
    return m_problem;
}

QString QtMediaPlayer::problemMessage(const QString &why) const
{
    return tr("Nahrávku „%1“ nelze přehrát: %2.").arg(m_url, why);
}

void QtMediaPlayer::preferFfmpegBackend()
{
    // Qt 6.4's FFmpeg backend ends the program when it plays with no sound output at all (no
    // sound server, no sound card); the GStreamer backend then plays into nothing.
    if (!qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND") || QMediaDevices::audioOutputs().isEmpty())
        return;
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (!backendPresent())
        qunsetenv("QT_MEDIA_BACKEND");
}

bool QtMediaPlayer::backendPresent()
{
    // Qt Multimedia loads the backend that QT_MEDIA_BACKEND names, or one of those it finds
    // among its plugins; it has no way to ask beforehand. Its plugins name their backends in
    // their metadata, which is read without loading them; the plugin that would be chosen must
    // also load.
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
    const auto offers = [&wanted](const QJsonObject &meta) {
        const QJsonArray keys =
            meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
        for (const QJsonValue &key : keys) {
            if (wanted.isEmpty() || key.toString().compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    const QString iid = QStringLiteral("org.qt-project.Qt.QPlatformMediaPlugin");
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        if (plugin.metaData().value(QLatin1String("IID")).toString() == iid &&
            offers(plugin.metaData()))
            return true;
    }
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/multimedia"));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QPluginLoader plugin(folder.filePath(name));
            if (offers(plugin.metaData()) && plugin.load())
                return true;
        }
    }
    return false;
}

bool QtMediaPlayer::available()
{
    QMediaPlayer *p = player();
    return p && p->isAvailable();
}

void QtMediaPlayer::checkAvailable()
{
    if (!available())
        throw ProgramError(
            tr("Přehrávač zvuku není k dispozici: v systému chybí podpora přehrávání zvuku "
               "(Qt Multimedia). Nahrávky nelze přehrát, vše ostatní funguje."));
}

void QtMediaPlayer::setSource(const QString &path)
{
    m_playing = false;
    m_url = path;
    m_open.request();
}

void QtMediaPlayer::open()
{
    // The media framework starts here, with the first recording, after the screen that asked
    // for it has been painted.
    if (!available())
        return;
    // Qt 6.4's GStreamer backend can lock up for good when it is given a new recording, or
    // stopped, while it is still building the pipeline of the last one (the GUI thread then
    // waits for a lock that the pipeline's thread holds while it waits for the GUI thread's).
    // A child that runs through the list with the arrow keys does just that; so the new
    // recording waits until the last one has been read, which takes some 20 ms.
    if (loading()) {
        m_openWhenLoaded = true;
        return;
    }
    m_openWhenLoaded = false;
    m_settingSource = true;
    // A recording that cannot be played is not given to Qt: play says why.
    m_player->setSource(
        m_url.isEmpty() || !problem().isEmpty()
            ? QUrl()
            : QUrl::fromLocalFile(QDir::current().absoluteFilePath(m_names.resolve(m_url))));
    m_settingSource = false;
}

bool QtMediaPlayer::loading() const
{
    return m_player && m_player->mediaStatus() == QMediaPlayer::LoadingMedia;
}

void QtMediaPlayer::loaded()
{
    const Then then = std::exchange(m_then, Then::Nothing);
    if (m_openWhenLoaded)
        open();
    switch (then) {
    case Then::Nothing:
        break;
    case Then::Play:
        m_player->play();
        break;
    case Then::Pause:
        m_player->pause();
        break;
    case Then::Stop:
        // A recording opened meanwhile starts stopped.
        if (!loading())
            m_player->stop();
        break;
    }
}

void QtMediaPlayer::play()
{
    checkAvailable();
    if (const QString why = problem(); !why.isEmpty()) {
        stop();
        Q_EMIT stateChanged(State::Stopped);
        throw ProgramError(problemMessage(why));
    }
    m_open.flush();
    m_playing = true;
    m_then = m_openWhenLoaded ? Then::Play : Then::Nothing;
    if (!m_openWhenLoaded)
        m_player->play();
}

void QtMediaPlayer::pause()
{
    checkAvailable();
    m_open.flush();
    m_playing = false;
    m_then = m_openWhenLoaded ? Then::Pause : Then::Nothing;
    if (!m_openWhenLoaded)
        m_player->pause();
}

void QtMediaPlayer::stop()
{
    m_playing = false;
    // Without a player nothing plays; a recording opened later starts stopped.
    if (!m_player)
        return;
    if (m_openWhenLoaded || loading())
        m_then = Then::Stop;
    else
        m_player->stop();
}

void QtMediaPlayer::setMode(Mode mode, bool on)
{
    switch (mode) {
    case Mode::Loop:
        m_loop = on;
        break;
    }
}

void QtMediaPlayer::close()
{
    m_playing = false;
    m_url.clear();
    m_open.cancel();
    if (!m_player)
        return;
    m_then = Then::Nothing;
    // Pointed at nothing now, or once the recording being read has been (see open()).
    if (!loading())
        m_player->stop();
    open();
}
