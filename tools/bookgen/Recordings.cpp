#include "Recordings.h"

#include "content/Catalogue.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtConcurrent>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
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
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(program, args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()));
    return {};
}

// The voices speak a little slower than their default, for children.
constexpr int WordsPerMinute = 140;

QString record(const Tools &tools, const QString &work, const QString &bookDir, const Poem &poem)
{
    const QString stem = QDir(work).filePath(QString::number(poem.line));
    const QStringList voices = {QStringLiteral("en"), QStringLiteral("sk"), QStringLiteral("cs")};
    const QStringList texts = {poem.english, poem.slovak, poem.czech};
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const QString wav = stem + QLatin1Char('-') + voices[i] + QStringLiteral(".wav");
        const QString err = run(
            tools.espeak, {QStringLiteral("-v"), voices[i], QStringLiteral("-s"),
                           QString::number(WordsPerMinute), QStringLiteral("-w"), wav, texts[i]});
        if (!err.isEmpty())
            return err;
        if (i > 0)
            parts << QDir(work).filePath(QStringLiteral("pause.wav"));
        parts << wav;
    }
    parts << QDir(work).filePath(QStringLiteral("end.wav"));
    const QString joined = stem + QStringLiteral(".wav");
    // -R: repeatable, -D: no dither, so that the same names give the same bytes.
    QString err =
        run(tools.sox, QStringList{QStringLiteral("-R"), QStringLiteral("-D")} + parts +
                           QStringList{QStringLiteral("-c"), QStringLiteral("1"), joined});
    if (!err.isEmpty())
        return err;
    const std::optional<QString> rel = Catalogue::audioPath(poem.line, poem.english);
    if (!rel)
        return QStringLiteral("line %1: the English name cannot name a recording").arg(poem.line);
    err = run(tools.lame,
              {QStringLiteral("--quiet"), QStringLiteral("--noreplaygain"), QStringLiteral("-m"),
               QStringLiteral("m"), QStringLiteral("-b"), QStringLiteral("64"),
               QStringLiteral("--cbr"), joined, QDir(bookDir).filePath(*rel)});
    return err;
}

} // namespace

void writeRecordings(const QList<Poem> &poems, const QString &bookDir)
{
    const Tools tools{findTool(QStringLiteral("espeak-ng")), findTool(QStringLiteral("sox")),
                      findTool(QStringLiteral("lame"))};
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    // espeak-ng speaks at 22050 Hz mono; the pauses match it so sox can join them.
    for (const auto &[name, seconds] : {std::pair{"pause.wav", "0.5"}, std::pair{"end.wav", "1"}}) {
        const QString err =
            run(tools.sox, {QStringLiteral("-R"), QStringLiteral("-D"), QStringLiteral("-n"),
                            QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"),
                            QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
                            work.filePath(QLatin1String(name)), QStringLiteral("trim"),
                            QStringLiteral("0"), QLatin1String(seconds)});
        if (!err.isEmpty())
            throw std::runtime_error(err.toStdString());
    }
    // Most of a recording's time is the start of its five processes, so more of them run at
    // once than there are cores.
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(4, 2 * QThread::idealThreadCount()));
    const QStringList errors = QtConcurrent::blockingMapped<QStringList>(
        &pool, poems, [&](const Poem &poem) { return record(tools, work.path(), bookDir, poem); });
    for (const QString &e : errors) {
        if (!e.isEmpty())
            throw std::runtime_error(e.toStdString());
    }
}
