#include "TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// `pimpoly [KNIHA]` through the real program: the answers to --help, --version and every wrong
// use come before any window could be made.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

    // Runs the program with its standard error on a pseudo-terminal, as in a terminal window;
    // `err` is what it wrote there.
    static ProcessRun runInTerminal(const QStringList &arguments, const ProcessSetup &setup)
    {
        ProcessRun r;
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return r;
        const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(terminal, F_SETFD, FD_CLOEXEC);
        QProcess p;
        prepareProcess(p, setup);
        p.setChildProcessModifier([terminal] { dup2(terminal, STDERR_FILENO); });
        p.start(QStringLiteral(PIMPOLY_EXECUTABLE), arguments);
        const bool ended = p.waitForFinished(setup.timeout);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        close(terminal);
        // Once the program has ended, the terminal hands over what it holds and then fails.
        QByteArray said;
        char buffer[4096];
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        close(master);
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(said.replace("\r\n", "\n"));
        if (ended && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("empty"))));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("book/Mp3/LIST.txt"))));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("list.txt"))));
    }

    // Without a display, and standard error a pipe, as in a script over a remote shell: the
    // one line all the same.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");       // the start of standard output
        QTest::addColumn<QStringList>("error"); // parts of the one line on standard error
        using L = QStringList;
        // clang-format off
        QTest::addRow("--help") << L{"--help"} << 0 << "Použití: pimpoly [volby] [KNIHA]\n" << L{};
        QTest::addRow("-h") << L{"-h"} << 0 << "Použití: pimpoly [volby] [KNIHA]\n" << L{};
        QTest::addRow("--version") << L{"--version"} << 0 << "pimpoly 1.0.0\n" << L{};
        QTest::addRow("unknown option") << L{"--loud", "book"} << 2 << "" << L{"„--loud“", "pimpoly --help"};
        QTest::addRow("unknown short option") << L{"-x"} << 2 << "" << L{"„-x“"};
        QTest::addRow("missing folder") << L{"nowhere"} << 2 << "" << L{"„nowhere“", "neexistuje"};
        QTest::addRow("a file") << L{"list.txt"} << 2 << "" << L{"„list.txt“", "není složka"};
        QTest::addRow("no catalogue") << L{"empty"} << 2 << "" << L{"„empty“", "MP3/list.txt", "pimpoly-check \"empty\""};
        QTest::addRow("two folders") << L{"empty", "book"} << 2 << "" << L{"nejvýš jednu"};
        // clang-format on
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QStringList, error);
        ProcessSetup terminal;
        terminal.environment.remove(QStringLiteral("DISPLAY"));
        terminal.environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        terminal.environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        terminal.workingDirectory = tmp.path();
        const ProcessRun p = runProcess(QStringLiteral(PIMPOLY_EXECUTABLE), arguments, terminal);
        const QString &said = p.out;
        const QString &complained = p.err;
        QCOMPARE(p.exitCode, status);
        QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), qPrintable(said));
        if (error.isEmpty()) {
            QCOMPARE(complained, QString());
            return;
        }
        QVERIFY2(complained.startsWith(QStringLiteral("pimpoly: ")) &&
                     complained.count(QLatin1Char('\n')) == 1 && complained.endsWith('\n'),
                 qPrintable(complained));
        for (const QString &part : error)
            QVERIFY2(complained.contains(part), qPrintable(complained));
    }

    // In a terminal, with a display at hand, a wrong use is the same one line on the terminal
    // and no window: the program ends at once, where a message box would wait for a click.
    void inATerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        using L = QStringList;
        // clang-format off
        QTest::addRow("a file") << L{"list.txt"} << "pimpoly: „list.txt“ není složka knihy, je to soubor.\n";
        QTest::addRow("unknown option") << L{"--loud"} << "pimpoly: neznámá volba „--loud“. Nápovědu vypíše: pimpoly --help\n";
        // clang-format on
    }
    void inATerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        ProcessSetup terminal;
        terminal.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        terminal.workingDirectory = tmp.path();
        terminal.timeout = 10000;
        const ProcessRun p = runInTerminal(arguments, terminal);
        QCOMPARE(p.exitCode, 2);
        QCOMPARE(p.err, error);
        QCOMPARE(p.out, QString());
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
