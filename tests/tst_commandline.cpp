/*
 * Runs the built program as a child process with chosen arguments and environment, then checks its
 * exit status and both output streams. Qt Test calls each slot once per row of the table filled by
 * its `_data` partner. initTestCase lays out one temporary folder before the first row, and the
 * process tests use it as working directory, so names such as "empty" or "nowhere" resolve inside
 * it. Most tests capture standard error through a pipe with runProcess, while inATerminal goes
 * through runInTerminal. languageFor is the exception: it calls the rule function directly and
 * starts no process.
 */
#include "TestFiles.h"

#include "rules/Language.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// `pimpoly [KNIHA]` through the real program: the answers to --help, --version and every wrong
// use come before any window could be made.
Q_DECLARE_METATYPE(Language)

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
        // The terminal side can be opened only after grantpt and unlockpt have succeeded. If any
        // step fails, the result goes back as constructed and the program is never started.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return r;
        const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
        // Close-on-exec keeps both descriptors out of the program. The copy dup2 makes on standard
        // error does not inherit the flag, so that one alone survives the exec.
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(terminal, F_SETFD, FD_CLOEXEC);
        QProcess p;
        prepareProcess(p, setup);
        // Runs in the child after QProcess has set up its own channels and before the exec, so the
        // terminal replaces the standard error pipe. Standard output stays a pipe and is read from
        // `p` as usual. Only calls that are safe between fork and exec belong here.
        p.setChildProcessModifier([terminal] { dup2(terminal, STDERR_FILENO); });
        p.start(QStringLiteral(PIMPOLY_EXECUTABLE), arguments);
        const bool ended = p.waitForFinished(setup.timeout);
        if (!ended) {
            // The second wait lets the killed program really end, so that it no longer holds the
            // terminal open when the reading starts.
            p.kill();
            p.waitForFinished();
        }
        // This must come before the reading: while a descriptor of the terminal side is open here,
        // read() on an emptied master would block instead of failing.
        close(terminal);
        // Once the program has ended, the terminal hands over what it holds and then fails.
        QByteArray said;
        char buffer[4096];
        // Both 0 and -1 end the loop, since the end of a pseudo-terminal may be reported as an
        // error rather than as end of file.
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        close(master);
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        // The terminal turns each "\n" written to it into "\r\n"; undoing that lets rows state the
        // text as the program wrote it.
        r.err = QString::fromUtf8(said.replace("\r\n", "\n"));
        // After a kill or a crash exitCode keeps its initial value, because QProcess has no
        // meaningful code to give then.
        if (ended && p.exitStatus() == QProcess::NormalExit)
            r.exitCode = p.exitCode();
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // "empty" is a folder without a catalogue, "book" has one in other letter case, and the
        // list.txt in the root is a plain file to pass where a folder is expected.
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("empty"))));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("book/Mp3/LIST.txt"))));
        QVERIFY(writeFile(tmp.filePath(QStringLiteral("list.txt"))));
    }

    // Without a display, and standard error a pipe, as in a script over a remote shell: the
    // one line all the same.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // 0 for an answered question, 2 for a wrong use.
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
        QTest::addRow("two folders") << L{"empty", "book"} << 2 << "" << L{"nejvýš jednu složku knihy, ne 2."};
        // "a", "b" and "c" do not exist, yet the complaint is about the number 5: the count has to
        // be judged before the folders are looked at.
        QTest::addRow("five folders") << L{"empty", "book", "a", "b", "c"} << 2 << "" << L{"nejvýš jednu složku knihy, ne 5."};
        // clang-format on
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QStringList, error);
        ProcessSetup terminal;
        // With QT_QPA_PLATFORM gone too, no platform such as offscreen can stand in for the
        // missing display. No language is set here, so the Czech texts of the rows rely on the
        // environment ProcessSetup starts with.
        terminal.environment.remove(QStringLiteral("DISPLAY"));
        terminal.environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        terminal.environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        terminal.workingDirectory = tmp.path();
        const ProcessRun p = runProcess(QStringLiteral(PIMPOLY_EXECUTABLE), arguments, terminal);
        const QString &said = p.out;
        const QString &complained = p.err;
        QCOMPARE(p.exitCode, status);
        // Every string starts with an empty one, so an empty `out` needs its own check that
        // nothing was printed.
        QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), qPrintable(said));
        if (error.isEmpty()) {
            QCOMPARE(complained, QString());
            return;
        }
        // A single newline that is also the last character means exactly one complete line.
        QVERIFY2(complained.startsWith(QStringLiteral("pimpoly: ")) &&
                     complained.count(QLatin1Char('\n')) == 1 && complained.endsWith('\n'),
                 qPrintable(complained));
        for (const QString &part : error)
            QVERIFY2(complained.contains(part), qPrintable(complained));
    }

    // The language of the user's interface languages, in the forms systems give them.
    void languageFor_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        using L = QStringList;
        // clang-format off
        QTest::addRow("none") << L{} << Language::Czech;
        QTest::addRow("Czech") << L{"cs-CZ", "cs"} << Language::Czech;
        QTest::addRow("Slovak") << L{"sk-SK", "sk"} << Language::Slovak;
        QTest::addRow("Slovak, POSIX form") << L{"sk_SK.UTF-8"} << Language::Slovak;
        QTest::addRow("Slovak, modifier") << L{"sk@euro"} << Language::Slovak;
        QTest::addRow("Slovak, capitals") << L{"SK"} << Language::Slovak;
        QTest::addRow("German only") << L{"de-DE", "de"} << Language::Czech;
        // A language that is neither Czech nor Slovak is passed over, and the first known one
        // decides: en-GB is skipped and sk-SK wins over the later cs-CZ.
        QTest::addRow("English, then Slovak") << L{"en-GB", "sk-SK", "cs-CZ"} << Language::Slovak;
        QTest::addRow("Czech before Slovak") << L{"cs-CZ", "sk-SK"} << Language::Czech;
        // "skr" begins with "sk" but is another language, so comparing just the first two letters
        // would wrongly give Slovak.
        QTest::addRow("a longer code") << L{"skr", "ces"} << Language::Czech;
        QTest::addRow("C locale") << L{"C"} << Language::Czech;
        // clang-format on
    }
    void languageFor()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        // The `::` is needed because this slot has the same name and would hide the function under
        // test.
        QCOMPARE(::languageFor(uiLanguages), expected);
    }

    // The real program's words for the settings the system passes on (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG) and --language: its help, and a wrong use.
    void language_data()
    {
        QTest::addColumn<QStringList>("settings"); // NAME=value
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("expected");
        using L = QStringList;
        const Language cs = Language::Czech;
        const Language sk = Language::Slovak;
        // clang-format off
        QTest::addRow("C") << L{"LANG=C"} << L{} << cs;
        QTest::addRow("LANG Czech") << L{"LANG=cs_CZ.UTF-8"} << L{} << cs;
        QTest::addRow("LANG Slovak") << L{"LANG=sk_SK.UTF-8"} << L{} << sk;
        QTest::addRow("LANG German") << L{"LANG=de_DE.UTF-8"} << L{} << cs;
        QTest::addRow("LC_MESSAGES over LANG") << L{"LANG=cs_CZ.UTF-8", "LC_MESSAGES=sk_SK.UTF-8"} << L{} << sk;
        QTest::addRow("LC_ALL over LANG") << L{"LANG=cs_CZ.UTF-8", "LC_ALL=sk_SK.UTF-8"} << L{} << sk;
        QTest::addRow("LANGUAGE Slovak") << L{"LANG=cs_CZ.UTF-8", "LANGUAGE=sk"} << L{} << sk;
        QTest::addRow("LANGUAGE Czech first") << L{"LANG=sk_SK.UTF-8", "LANGUAGE=cs:sk"} << L{} << cs;
        // LANGUAGE is a colon-separated list in order of preference: de_DE is passed over and
        // sk_SK taken.
        QTest::addRow("LANGUAGE German, Slovak") << L{"LANG=de_DE.UTF-8", "LANGUAGE=de_DE:sk_SK"} << L{} << sk;
        QTest::addRow("--language sk") << L{"LANG=cs_CZ.UTF-8"} << L{"--language", "sk"} << sk;
        QTest::addRow("--language=SK") << L{"LANG=C"} << L{"--language=SK"} << sk;
        // The option outranks the environment, even where LANG and LANGUAGE agree on Slovak.
        QTest::addRow("--language cs") << L{"LANG=sk_SK.UTF-8", "LANGUAGE=sk"} << L{"--language", "cs"} << cs;
        // clang-format on
    }
    void language()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, arguments);
        QFETCH(Language, expected);
        ProcessSetup setup;
        // Clears the language settings of the machine running the test, so that only those of the
        // row count.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                                 "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            setup.environment.remove(QLatin1String(name));
        // Splits at the first "=": "LANG=cs_CZ.UTF-8" gives the name LANG and the value
        // cs_CZ.UTF-8. Any further "=" would stay in the value.
        for (const QString &setting : settings)
            setup.environment.insert(setting.section(QLatin1Char('='), 0, 0),
                                     setting.section(QLatin1Char('='), 1));
        setup.workingDirectory = tmp.path();
        const bool slovak = expected == Language::Slovak;

        const ProcessRun help = runProcess(QStringLiteral(PIMPOLY_EXECUTABLE),
                                           arguments + QStringList{"--help"}, setup);
        QCOMPARE(help.exitCode, 0);
        // Only the first line of the help is compared, so the list of options can change without
        // touching this test.
        QCOMPARE(help.out.section(QLatin1Char('\n'), 0, 0),
                 slovak ? QStringLiteral("Použitie: pimpoly [voľby] [KNIHA]")
                        : QStringLiteral("Použití: pimpoly [volby] [KNIHA]"));

        const ProcessRun wrong = runProcess(QStringLiteral(PIMPOLY_EXECUTABLE),
                                            arguments + QStringList{"nowhere"}, setup);
        QCOMPARE(wrong.exitCode, 2);
        QCOMPARE(wrong.err, slovak
                                ? QStringLiteral("pimpoly: priečinok knihy „nowhere“ neexistuje.\n")
                                : QStringLiteral("pimpoly: složka knihy „nowhere“ neexistuje.\n"));
    }

    // A wrong use in the language asked for, or in the settings' where what was asked is not
    // a language the program speaks.
    void wrongUseInItsLanguage_data()
    {
        QTest::addColumn<QString>("settings"); // LANGUAGE
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        using L = QStringList;
        // clang-format off
        QTest::addRow("unknown language") << "sk" << L{"--language", "de"}
            << "pimpoly: neznámy jazyk „de“: zadajte cs alebo sk. Nápovedu vypíše: pimpoly --help\n";
        // The reason in brackets is English inside a Czech sentence and is compared to the letter,
        // so a change in its wording fails this row.
        QTest::addRow("no language") << "cs" << L{"--language"}
            << "pimpoly: chybně zapsané volby (Missing value after '--language'.). Nápovědu vypíše: pimpoly --help\n";
        // "sk" was read before the bad option turned up, so the complaint is Slovak although
        // LANGUAGE says cs.
        QTest::addRow("unknown option after --language") << "cs" << L{"--language", "sk", "--loud"}
            << "pimpoly: neznáma voľba „--loud“. Nápovedu vypíše: pimpoly --help\n";
        // clang-format on
    }
    void wrongUseInItsLanguage()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, arguments);
        ProcessSetup setup;
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            setup.environment.remove(QLatin1String(name));
        setup.environment.insert(QStringLiteral("LANGUAGE"), settings);
        setup.workingDirectory = tmp.path();
        const ProcessRun p = runProcess(QStringLiteral(PIMPOLY_EXECUTABLE), arguments, setup);
        QCOMPARE(p.exitCode, 2);
        // QTEST fetches the "error" column itself, and the whole text must match, final newline
        // included.
        QTEST(p.err, "error");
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
        // The offscreen platform lets a window open without a real screen, so a message box could
        // come up here and would keep the program running.
        terminal.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        terminal.workingDirectory = tmp.path();
        // Milliseconds. A program still waiting by then is killed by runInTerminal and its exit
        // code is not recorded.
        terminal.timeout = 10000;
        const ProcessRun p = runInTerminal(arguments, terminal);
        QCOMPARE(p.exitCode, 2);
        QCOMPARE(p.err, error);
        QCOMPARE(p.out, QString());
    }
};

// No application object is made in the test itself: waitForFinished does its work without an event
// loop. The .moc include must follow the class, as Q_OBJECT is used in a source file.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
