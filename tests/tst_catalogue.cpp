#include "TestFiles.h"

#include "rules/Catalogue.h"
#include "rules/ProgramError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCatalogue : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The catalogue's path; nothing when it could not be written.
    QString writeCatalogue(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        return writeFile(path, bytes) ? path : QString();
    }

    // The poems of `entry`'s range in a catalogue of `bytes`.
    Catalogue::Range read(SeasonEntry entry, const QByteArray &bytes)
    {
        NameLookup names;
        return Catalogue::read(seasonTable(entry), names, writeCatalogue(bytes));
    }

    static QByteArray numberedLines(int count, const char *eol)
    {
        QByteArray out;
        for (int i = 1; i <= count; ++i)
            out += "Poem " + QByteArray::number(i) + " / Sk" + QByteArray::number(i) + " / Cz" +
                   QByteArray::number(i) + " / " + QByteArray::number(i) + eol;
        return out;
    }

private Q_SLOTS:
    // A line is taken apart from the right; lines that break the format are split by the same
    // arithmetic, never refused.
    void splitLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("slovak");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("page");
        // clang-format off
        QTest::addRow("four fields") << QByteArray("Ee / Ss / Cc / 12") << "Ee / Ss / Cc" << "Ee" << "Ss" << "Cc" << "12";
        QTest::addRow("blank line") << QByteArray() << "" << "" << "" << "" << "";
        QTest::addRow("no slash") << QByteArray("Abcdef") << "" << "" << "" << "" << "bcdef";
        QTest::addRow("two fields") << QByteArray("Aaa / Bbb") << "Aaa" << "" << "" << "aa" << "Bbb";
        QTest::addRow("three fields") << QByteArray("Aaa / Bbb / Ccc") << "Aaa / Bbb" << "" << "aa" << "Bbb" << "Ccc";
        QTest::addRow("slash in the English name") << QByteArray("Xx / Yy / Ss / Cc / 1") << "Xx / Yy / Ss / Cc" << "/ Yy" << "Ss" << "Cc" << "1";
        QTest::addRow("diacritics") << QByteArray("Bee / Včielka / Včelička / 14-15") << "Bee / Včielka / Včelička" << "Bee" << "Včielka" << "Včelička" << "14-15";
        QTest::addRow("invalid UTF-8") << QByteArray("A\xff / S / C / 2") << "A\uFFFD / S / C" << "A\uFFFD" << "S" << "C" << "2";
        QTest::addRow("U+FEFF starting a field is kept") << QByteArray("\xEF\xBB\xBF" "Rain / Dážď / \xEF\xBB\xBF" "Déšť / 6") << QStringLiteral("\uFEFFRain / Dážď / \uFEFFDéšť") << QStringLiteral("\uFEFFRain") << "Dážď" << QStringLiteral("\uFEFFDéšť") << "6";
        // clang-format on
    }
    void splitLine()
    {
        QFETCH(QByteArray, line);
        const Catalogue::SplitLine s = Catalogue::splitLine(line);
        QTEST(s.listEntry, "entry");
        QTEST(s.poem.english, "english");
        QTEST(s.poem.slovak, "slovak");
        QTEST(s.poem.czech, "czech");
        QTEST(s.poem.page, "page");
    }

    // The page field is one character per byte of the 8-bit code page, not UTF-8.
    void pageIsNotUtf8()
    {
        const auto s = Catalogue::splitLine("A / B / C / \xe8");
        QCOMPARE(s.poem.page, QStringLiteral("č"));
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("expected");
        using L = QList<QByteArray>;
        // clang-format off
        QTest::addRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::addRow("LF") << QByteArray("a\nb\n") << L{"a", "b"};
        QTest::addRow("no final break") << QByteArray("a\r\nb") << L{"a", "b"};
        QTest::addRow("blank line in between") << QByteArray("a\r\n\r\nb") << L{"a", "", "b"};
        QTest::addRow("lone CR") << QByteArray("a\rb") << L{"a", "b"};
        QTest::addRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF" "a\r\n") << L{"a"};
        QTest::addRow("empty") << QByteArray() << L{};
        // clang-format on
    }
    void lines()
    {
        QFETCH(QByteArray, bytes);
        QTEST(Catalogue::lines(bytes), "expected");
    }

    // SeasonEntry::Spring is lines 2 to 25 of the catalogue; CR LF and LF catalogues read alike.
    void springFromFullCatalogue_data()
    {
        QTest::addColumn<QByteArray>("eol");
        QTest::addRow("CR LF") << QByteArray("\r\n");
        QTest::addRow("LF") << QByteArray("\n");
    }
    void springFromFullCatalogue()
    {
        QFETCH(QByteArray, eol);
        const Catalogue::Range spring =
            read(SeasonEntry::Spring, numberedLines(95, eol.constData()));
        QCOMPARE(spring.firstLine, 2);
        const QStringList entries = spring.listEntries();
        QCOMPARE(entries.size(), 24);
        QCOMPARE(entries.first(), QStringLiteral("Poem 2 / Sk2 / Cz2"));
        QCOMPARE(entries.last(), QStringLiteral("Poem 25 / Sk25 / Cz25"));
        // Item n of the list is the poem of line firstLine + n, with its recording.
        const Catalogue::Item &first = spring.poems.first();
        QCOMPARE(first.line, 2);
        QCOMPARE(first.poem.english, QStringLiteral("Poem 2"));
        QCOMPARE(first.recording.value_or(QString()), QStringLiteral("MP3/02 Poem 2.mp3"));
        QCOMPARE(spring.poems[23].line, 25);
        QCOMPARE(spring.poems[23].poem.page, QStringLiteral("25"));
    }

    // Every line counts, blank ones outside the ranges too.
    void blankLineShiftsNumbering()
    {
        const QByteArray bytes = "\r\n" + numberedLines(95, "\r\n");
        const Catalogue::Range year = read(SeasonEntry::WholeYear, bytes);
        QCOMPARE(year.poems.size(), 95);
        QCOMPARE(year.poems[0].listEntry, QString());
        QCOMPARE(year.poems[1].poem.english, QStringLiteral("Poem 1"));
        QCOMPARE(year.poems[1].recording.value_or(QString()), QStringLiteral("MP3/02 Poem 1.mp3"));
        QCOMPARE(read(SeasonEntry::Winter, bytes).poems.first().listEntry,
                 QStringLiteral("Poem 74 / Sk74 / Cz74"));
    }

    // A byte-order mark would otherwise become part of the first poem's name.
    void byteOrderMarkSkipped()
    {
        const Catalogue::Range year =
            read(SeasonEntry::WholeYear, "\xEF\xBB\xBF" + numberedLines(3, "\r\n"));
        QCOMPARE(year.poems[0].poem.english, QStringLiteral("Poem 1"));
        QCOMPARE(year.poems[0].recording.value_or(QString()), QStringLiteral("MP3/01 Poem 1.mp3"));
    }

    // Each line is read on its own: a line that is valid UTF-8 as UTF-8, any other as
    // Windows-1250, the "ANSI" of a Czech or Slovak Windows editor. A line pasted from such an
    // editor reads right among UTF-8 lines, and a stray byte garbles only its own line. The
    // recording is still found by the English name.
    void encoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("poems"); // list entry, English, Slovak, Czech, page
        const auto poem = [](const char *english, const char *slovak, const char *czech,
                             const char *page) {
            const QString e = QString::fromUtf8(english), s = QString::fromUtf8(slovak),
                          c = QString::fromUtf8(czech);
            return QStringList{e + " / " + s + " / " + c, e, s, c, QString::fromUtf8(page)};
        };
        const QStringList frog = poem("Žabka v kaluži", "Lienočka", "Beruška", "5");
        const QStringList rain = poem("Rain", "Dážď", "Déšť", "6");
        const QStringList bee = poem("Bee", "Včielka", "Včelička", "14-15");
        const QByteArray frogUtf8 =
            "\xC5\xBD"
            "abka v kalu\xC5\xBEi / Lieno\xC4\x8Dka / Beru\xC5\xA1ka / 5\r\n";
        const QByteArray frogAnsi = "\x8E"
                                    "abka v kalu\x9Ei / Lieno\xE8ka / Beru\x9Aka / 5\r\n";
        const QByteArray rainUtf8 =
            "Rain / D\xC3\xA1\xC5\xBE\xC4\x8F / D\xC3\xA9\xC5\xA1\xC5\xA5 / 6\r\n";
        const QByteArray rainAnsi = "Rain / D\xE1\x9E\xEF / D\xE9\x9A\x9D / 6\r\n";
        const QByteArray beeUtf8 = "Bee / V\xC4\x8Dielka / V\xC4\x8D"
                                   "eli\xC4\x8Dka / 14-15\r\n";
        const QByteArray beeAnsi = "Bee / V\xE8ielka / V\xE8"
                                   "eli\xE8ka / 14-15\r\n";
        const QByteArray mark = "\xEF\xBB\xBF";
        using P = QList<QStringList>;
        // clang-format off
        QTest::addRow("UTF-8") << frogUtf8 + rainUtf8 + beeUtf8 << P{frog, rain, bee};
        QTest::addRow("UTF-8 with a mark") << mark + frogUtf8 + rainUtf8 + beeUtf8 << P{frog, rain, bee};
        QTest::addRow("Windows-1250, diacritics in every field") << frogAnsi + rainAnsi + beeAnsi << P{frog, rain, bee};
        QTest::addRow("Windows-1250 after a mark") << mark + frogAnsi + rainAnsi + beeAnsi << P{frog, rain, bee};
        QTest::addRow("UTF-8, one line pasted from Windows-1250") << frogUtf8 + rainAnsi + beeUtf8 << P{frog, rain, bee};
        QTest::addRow("mark, then UTF-8 and Windows-1250 lines") << mark + frogAnsi + rainUtf8 + beeAnsi << P{frog, rain, bee};
        // A stray byte (an en dash of Windows-1250) after the Czech name: the line's UTF-8
        // letters are read byte by byte, the other lines stay right.
        QTest::addRow("UTF-8, one line with a stray byte")
            << frogUtf8 + QByteArray(rainUtf8).replace(" / 6", "\x96 / 6") + beeUtf8
            << P{frog, poem("Rain", "DĂˇĹľÄŹ", "DĂ©ĹˇĹĄ–", "6"), bee};
        // clang-format on
    }
    void encoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, poems);
        const Catalogue::Range year = read(SeasonEntry::WholeYear, bytes);
        QCOMPARE(year.poems.size(), poems.size());
        for (int i = 0; i < poems.size(); ++i) {
            const Catalogue::Item &item = year.poems[i];
            QCOMPARE(item.listEntry, poems[i][0]);
            const Poem &p = item.poem;
            QCOMPARE(QStringList({p.english, p.slovak, p.czech, p.page}), poems[i].mid(1));
        }

        // The recording, named in Unicode as the book's files are, is found by the English name.
        QCOMPARE(year.poems[0].recording.value_or(QString()),
                 QStringLiteral("MP3/01 %1.mp3").arg(poems[0][1]));
    }

    // Only lines 1 to 255 are read: later lines never fall into a range again. A range lists at
    // most 100 poems.
    void linesAfter255Ignored()
    {
        const QByteArray bytes = numberedLines(300, "\n");
        const Catalogue::Range spring = read(SeasonEntry::Spring, bytes);
        QCOMPARE(spring.poems.size(), 24);
        QCOMPARE(spring.poems.last().poem.english, QStringLiteral("Poem 25"));

        NameLookup names;
        Season wide = seasonTable(SeasonEntry::WholeYear);
        wide.firstPoem = 150;
        wide.lastPoem = 255;
        const Catalogue::Range cut = Catalogue::read(wide, names, writeCatalogue(bytes));
        QCOMPARE(cut.poems.size(), MaxPoems);
        QCOMPARE(cut.poems.last().line, 249);
    }

    // A catalogue shorter than the range's first line gives nothing to select or load.
    void emptyRange()
    {
        QVERIFY(read(SeasonEntry::Winter, numberedLines(10, "\n")).poems.isEmpty());
    }

    void missingCatalogue()
    {
        NameLookup names;
        try {
            Catalogue::read(seasonTable(SeasonEntry::Spring), names,
                            dir.filePath(QStringLiteral("missing.txt")));
            QFAIL("no error raised");
        } catch (const ProgramError &e) {
            QVERIFY(e.message().contains(QStringLiteral("missing.txt")));
            QVERIFY(e.message().contains(QStringLiteral("neexistuje")));
        }
    }

    void audioPath_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("path"); // empty: no recording
        // clang-format off
        QTest::addRow("leading zero") << 7 << "Xyz?" << "MP3/07 Xyz.mp3";
        QTest::addRow("no zero from 10") << 10 << "Rain" << "MP3/10 Rain.mp3";
        QTest::addRow("one ?") << 3 << "Who is it? Me" << "MP3/03 Who is it.mp3";
        QTest::addRow("two ?") << 95 << "Who? Where?" << "MP3/95 Who? Where.mp3";
        QTest::addRow("space before ? stays") << 12 << "Ready ?" << "MP3/12 Ready .mp3";
        QTest::addRow("slash after the cut") << 5 << "/ Yy" << "";
        QTest::addRow("parent folder") << 5 << "x/../../etc/passwd" << "";
        QTest::addRow("slash only after the last ?") << 5 << "Up? ../x" << "MP3/05 Up.mp3";
        QTest::addRow("backslash") << 5 << "..\\..\\x" << "";
        QTest::addRow("dots alone stay inside") << 5 << ".." << "MP3/05 ...mp3";
        // clang-format on
    }
    void audioPath()
    {
        QFETCH(int, line);
        QFETCH(QString, english);
        QFETCH(QString, path);
        const std::optional<QString> got = Catalogue::audioPath(line, english);
        if (path.isEmpty())
            QVERIFY(!got.has_value());
        else
            QCOMPARE(got.value_or(QString()), path);
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
