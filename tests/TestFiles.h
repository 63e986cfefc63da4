#pragma once

// Shared pieces of every test, the rules' tests included: the sample book and copies of it,
// files written, read and spoilt, numbered colouring pages, and processes run to their end or
// started and left up for a while.
// Qt Core only.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// The sample book the build generates.
inline QString sampleBook()
{
    return qEnvironmentVariable("PIMPOLY_TEST_BOOK");
}

// Whether the build has made the sample book.
inline bool haveSampleBook()
{
    return QFileInfo::exists(sampleBook() + QStringLiteral("/MP3/list.txt"));
}

// Copies a content tree, e.g. the sample book into a temporary folder that a test may damage.
inline void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// Writes a file whole, making its folder first; false when it could not be written. With no
// bytes the file is made empty.
[[nodiscard]] inline bool writeFile(const QString &path, const QByteArray &bytes = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What a file that must be readable holds. A file that cannot be read gives a marker that no
// test expects of a file, so that a comparison with empty contents fails.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<unreadable>");
}

// A file with a picture's name and a line of text inside, as a stray or spoilt file is found
// among pictures: no reader can decode it.
[[nodiscard]] inline bool writeJunk(const QString &path)
{
    return writeFile(path, QByteArrayLiteral("not a picture"));
}

// The names of the colouring pages `first` to `last` of a book: each page's two-digit place,
// "#" and the number printed on it, `shift` more than its place ("04#4.png", or with a shift of
// one "04#5.png").
inline QStringList numberedPages(int first, int last, int shift = 0)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QStringLiteral("%1#%2.png").arg(n, 2, 10, QLatin1Char('0')).arg(n + shift);
    return names;
}

// Sets an environment variable (or unsets it, for a null value) until the end of the scope, and
// then puts back what was there.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name))
    {
        set(value);
    }
    ~ScopedEnvironment() { set(m_old); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    void set(const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, value);
    }
    const char *m_name;
    QByteArray m_old;
};

// How a process is run.
struct ProcessSetup
{
    QString workingDirectory; // empty: the test's own
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    bool mergedChannels = false; // standard error into standard output, in the order written
    int timeout = 60000;         // milliseconds; then it is killed
};

// A private runtime folder in `environment`, as a desktop session gives its programs one:
// without it Qt says so on standard error. False when the folder cannot be made private.
[[nodiscard]] inline bool giveRuntimeFolder(QProcessEnvironment &environment,
                                            const QTemporaryDir &folder)
{
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    return folder.isValid() &&
           QFile::setPermissions(folder.path(),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A process made ready to start as `setup` says.
inline void prepareProcess(QProcess &process, const ProcessSetup &setup)
{
    process.setProcessEnvironment(setup.environment);
    process.setWorkingDirectory(setup.workingDirectory);
    if (setup.mergedChannels)
        process.setProcessChannelMode(QProcess::MergedChannels);
}

// What a process said and how it ended.
struct ProcessRun
{
    int exitCode = -1; // -1: it did not start, crashed, or was killed at the time limit
    QString out;       // standard output; with merged channels, standard error too
    QString err;

    QStringList outLines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Runs a program to its end and takes what it said.
inline ProcessRun runProcess(const QString &program, const QStringList &arguments,
                             const ProcessSetup &setup = {})
{
    QProcess p;
    prepareProcess(p, setup);
    p.start(program, arguments);
    const bool ended = p.waitForFinished(setup.timeout);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    ProcessRun r;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    if (ended && p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    return r;
}

// How a program went that should stay up until its user ends it, such as a window waiting for
// a click: started, left to run for a while, then ended by the test.
struct StayedUp
{
    bool stayedUp = false; // still running when the test ended it
    QString account;       // why not: it did not start, or ended by itself with its code
    QStringList said;      // its standard error, a line each, without the offscreen platform's
                           // note about itself
};

// Starts a program and ends it after `upFor` milliseconds unless it ended before.
inline StayedUp startAndLeave(const QString &program, const QStringList &arguments,
                              const ProcessSetup &setup, int upFor)
{
    QProcess p;
    prepareProcess(p, setup);
    p.start(program, arguments);
    StayedUp r;
    if (!p.waitForStarted()) {
        r.account = QStringLiteral("did not start: ") + p.errorString();
        return r;
    }
    const bool ended = p.waitForFinished(upFor);
    if (ended) {
        r.account = QStringLiteral("ended with %1: ").arg(p.exitCode());
    } else {
        r.stayedUp = true;
        p.kill();
        p.waitForFinished();
    }
    r.said =
        QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    r.said.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    if (ended)
        r.account += r.said.join(QLatin1Char('\n'));
    return r;
}
