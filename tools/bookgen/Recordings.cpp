/*
 * Turns each poem's three names into one mp3 by running speech, joining and encoding programs as
 * child processes. The silent clips shared by all recordings are made first, then one cache key
 * per poem, and then a thread pool records or copies; `poems` and `keys` go by the same index. The
 * workers only read the shared data and hand errors back as text, which the calling thread throws
 * once they have finished. Pruning the cache comes last, so it happens only after a run without
 * errors.
 */
#include "Recordings.h"

#include "rules/Catalogue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtConcurrent>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

struct Tools
{
    QString espeak, sox, lame;
};

QString findTool(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw std::runtime_error(
            QStringLiteral("%1 was not found; scripts/install-deps installs it")
                .arg(name)
                .toStdString());
    return path;
}

// Runs one tool to its end; an empty result means it succeeded.
QString run(const QString &program, const QStringList &args)
{
    // Merged channels put what the tool writes to its error stream into the message below. A tool
    // gets 60 seconds; one still running then counts as failed and is killed when `p` is
    // destroyed.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(program, args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()));
    return {};
}

// How a recording is made; part of the cache key, so that a change here records anew.
const QStringList SpeechOptions = {QStringLiteral("-s"),
                                   QStringLiteral("140")}; // a little slow, for children
const QString PauseSeconds = QStringLiteral("0.5");
const QString EndSeconds = QStringLiteral("1");
const QStringList JoinOptions = {QStringLiteral("-R"),
                                 QStringLiteral("-D")}; // repeatable, no dither
// Mono at a constant 64 kbit/s takes 8000 bytes a second, so the two seconds of silence in each
// recording cost about 16000 bytes.
const QStringList EncoderOptions = {QStringLiteral("--quiet"), QStringLiteral("--noreplaygain"),
                                    QStringLiteral("-m"),      QStringLiteral("m"),
                                    QStringLiteral("-b"),      QStringLiteral("64"),
                                    QStringLiteral("--cbr")};

// Speaks the three names and encodes them into `target`.
QString record(const Tools &tools, const QString &work, const QString &target,
               const CataloguePoem &poem)
{
    const QString stem = QDir(work).filePath(QString::number(poem.line));
    const QStringList voices = {QStringLiteral("en"), QStringLiteral("sk"), QStringLiteral("cs")};
    const QStringList texts = {poem.english, poem.slovak, poem.czech};
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const QString wav = stem + QLatin1Char('-') + voices[i] + QStringLiteral(".wav");
        const QString err =
            run(tools.espeak, QStringList{QStringLiteral("-v"), voices[i]} + SpeechOptions +
                                  QStringList{QStringLiteral("-w"), wav, texts[i]});
        if (!err.isEmpty())
            return err;
        // The pause goes before the second and third name only, which gives the order English,
        // pause, Slovak, pause, Czech, end silence.
        if (i > 0)
            parts << QDir(work).filePath(QStringLiteral("pause.wav"));
        parts << wav;
    }
    parts << QDir(work).filePath(QStringLiteral("end.wav"));
    const QString joined = stem + QStringLiteral(".wav");
    const QString err =
        run(tools.sox,
            JoinOptions + parts + QStringList{QStringLiteral("-c"), QStringLiteral("1"), joined});
    if (!err.isEmpty())
        return err;
    return run(tools.lame, EncoderOptions + QStringList{joined, target});
}

// The first line a tool prints about its version.
QByteArray version(const QString &program)
{
    // The version goes into the cache key, so a tool that reports a new one makes every recording
    // anew.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {QStringLiteral("--version")});
    p.waitForFinished(30000);
    return p.readAll().split('\n').value(0);
}

} // namespace

void writeRecordings(const QList<CataloguePoem> &poems, const QString &bookDir,
                     const QString &cacheDir)
{
    const Tools tools{findTool(QStringLiteral("espeak-ng")), findTool(QStringLiteral("sox")),
                      findTool(QStringLiteral("lame"))};
    // The folder and the intermediate files in it are deleted when this object goes out of scope,
    // also when an exception is thrown.
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    // espeak-ng speaks at 22050 Hz mono; the pauses match it so sox can join them.
    for (const auto &[name, seconds] :
         {std::pair{"pause.wav", PauseSeconds}, std::pair{"end.wav", EndSeconds}}) {
        // With -n sox has no input file, and trimming that endless silence from 0 to `seconds`
        // leaves a clip of just that length.
        const QString err =
            run(tools.sox,
                JoinOptions + QStringList{QStringLiteral("-n"), QStringLiteral("-r"),
                                          QStringLiteral("22050"), QStringLiteral("-c"),
                                          QStringLiteral("1"), QStringLiteral("-b"),
                                          QStringLiteral("16"), work.filePath(QLatin1String(name)),
                                          QStringLiteral("trim"), QStringLiteral("0"), seconds});
        if (!err.isEmpty())
            throw std::runtime_error(err.toStdString());
    }

    // A recording is kept in the cache under a hash of everything that makes it, so that a
    // new book copies the unchanged ones instead of speaking them again.
    const QByteArray recipe =
        (QStringList{SpeechOptions.join(QLatin1Char(' ')), PauseSeconds, EndSeconds,
                     JoinOptions.join(QLatin1Char(' ')), EncoderOptions.join(QLatin1Char(' '))}
             .join(QLatin1Char('\n'))
             .toUtf8()) +
        version(tools.espeak) + version(tools.sox) + version(tools.lame);
    // Without a usable cache folder the recordings are still made, straight into the book.
    const bool cached = !cacheDir.isEmpty() && QDir().mkpath(cacheDir);
    QStringList keys;
    for (const CataloguePoem &poem : poems) {
        // The key leaves out the line number and the page, so a poem that moves or gets another
        // page keeps its recording. The line breaks between the names keep "ab", "c" apart from
        // "a", "bc".
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(recipe);
        h.addData(
            QStringList{poem.english, poem.slovak, poem.czech}.join(QLatin1Char('\n')).toUtf8());
        keys << QString::fromLatin1(h.result().toHex()) + QStringLiteral(".mp3");
    }

    // Most of a recording's time is the start of its five processes, so more of them run at
    // once than there are cores.
    QThreadPool pool;
    // One core gives 4 threads, eight cores give 16.
    pool.setMaxThreadCount(std::max(4, 2 * QThread::idealThreadCount()));
    // Mapping over indexes instead of poems lets a worker reach both the poem and its key.
    QList<int> indexes(poems.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    const QStringList errors =
        QtConcurrent::blockingMapped<QStringList>(&pool, indexes, [&](int i) {
            const CataloguePoem &poem = poems[i];
            const std::optional<QString> rel = Catalogue::audioPath(poem.line, poem.english);
            if (!rel)
                return QStringLiteral("line %1: the English name cannot name a recording")
                    .arg(poem.line);
            const QString target = QDir(bookDir).filePath(*rel);
            if (!cached)
                return record(tools, work.path(), target, poem);
            const QString entry = QDir(cacheDir).filePath(keys[i]);
            // A new recording is made in the work folder and copied to the cache only when it is
            // complete, so a failed tool leaves no broken entry for the next run to reuse.
            if (!QFileInfo::exists(entry)) {
                const QString part = work.filePath(keys[i]);
                const QString err = record(tools, work.path(), part, poem);
                if (!err.isEmpty())
                    return err;
                if (!QFile::copy(part, entry))
                    return QStringLiteral("cannot write %1").arg(entry);
            }
            // QFile::copy does not overwrite and makes no folders: the target's folder must exist
            // and must not hold this recording yet.
            return QFile::copy(entry, target) ? QString()
                                              : QStringLiteral("cannot write %1").arg(target);
        });
    // Throwing here skips the pruning below, so recordings finished before a failure stay in the
    // cache for the next run.
    for (const QString &e : errors) {
        if (!e.isEmpty())
            throw std::runtime_error(e.toStdString());
    }
    // Recordings of names that are gone leave the cache.
    if (cached) {
        // Every file whose name is not a key of this run is deleted, so the folder must belong to
        // this one book and hold nothing else. After a change of recipe that clears out all the
        // old recordings.
        const QDir dir(cacheDir);
        for (const QString &name : dir.entryList(QDir::Files)) {
            if (!keys.contains(name))
                QFile::remove(dir.filePath(name));
        }
    }
}
