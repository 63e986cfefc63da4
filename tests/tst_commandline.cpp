#include <QProcess>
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
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("book/Mp3"))));
        QFile list(tmp.filePath(QStringLiteral("book/Mp3/LIST.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        QFile file(tmp.filePath(QStringLiteral("list.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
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
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(tmp.path());
        p.start(QStringLiteral(PIMPOLY_EXECUTABLE), arguments);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromUtf8(p.readAllStandardOutput());
        const QString complained = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), status);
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
