#include "TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

// `pimpoly [KNIHA]` through the real program, in a terminal without a display: the answers to
// --help, --version and every wrong use come before any window could be made.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("empty"))));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("book/Mp3/LIST.txt"))));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("list.txt"))));
    }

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
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
