#include "TestFiles.h"

#include "art/BuiltinArt.h"
#include "audio/Mp3Reader.h"
#include "rules/Catalogue.h"
#include "rules/Layout.h"
#include "rules/Season.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(BuiltinArt::Name)

// The sample book that the build generates, and pimpoly-check on it and on small broken trees.
class TestSampleBook : public QObject
{
    Q_OBJECT

    QString book;

    static ProcessRun runCheck(const QString &folder)
    {
        return runProcess(QStringLiteral(PIMPOLY_CHECK), {folder});
    }

    static QByteArray picture(const char *format)
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return buffer.data();
    }

    enum Fault
    {
        NoFault,
        TwoFieldLine,
        MissingRecording,
        OneDigitPageNumber,
        StrayTextFile,
        DesktopFiles,
        WindowsLetterCase,
        AnsiCatalogue,
        MixedCatalogue,
        ByteOrderMark,
        TextRecording,
        CutRecording,
        MissingThumbnail,
        MissingPage,
        OneLineBeyond,
        LinesBeyond,
        LinesNeverRead
    };

    // A small complete tree (the fonts are stand-ins, not registered; every recording is the
    // same short one of the sample book's) with one fault put in.
    void makeTree(const QString &root, Fault fault)
    {
        const QDir mp3(book + QStringLiteral("/MP3"));
        const QStringList bySize =
            mp3.entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Size | QDir::Reversed);
        QVERIFY(!bySize.isEmpty());
        QFile shortest(mp3.filePath(bySize.first()));
        QVERIFY(shortest.open(QIODevice::ReadOnly));
        const QByteArray recording = shortest.readAll();
        QByteArray list;
        for (int n = 1; n <= 95; ++n) {
            // Line 5's name ends in "?": its recording is named without it.
            const QString english =
                n == 5 ? QStringLiteral("Who Is There?") : QStringLiteral("Poem %1").arg(n);
            const QString line =
                QStringLiteral("%1 / Báseň %2 / Básnička %2 / %2").arg(english).arg(n);
            if (fault == TwoFieldLine && n == 3)
                list += "Aaa / Bbb";
            else if (fault == MixedCatalogue && n == 4) // pasted from a Windows-1250 catalogue
                list += QStringEncoder("windows-1250").encode(line);
            else
                list += line.toUtf8();
            list += "\r\n";
            QString file = *Catalogue::audioPath(n, english);
            if (fault == WindowsLetterCase && n == 9)
                file.replace(QStringLiteral(".mp3"), QStringLiteral(".MP3"));
            QByteArray bytes = recording;
            if (fault == TextRecording && n == 8)
                bytes = "<html><body>404 Not Found</body></html>\n";
            if (fault == CutRecording && n == 8)
                bytes.chop(300);
            if (!(fault == MissingRecording && n == 7))
                QVERIFY(writeFile(root + QLatin1Char('/') + file, bytes));
        }
        // Lines after the seasons' last, 95: one followed by blank lines, up to line 255, the
        // last the program reads, or beyond it.
        const int lastLine = fault == OneLineBeyond    ? 96
                             : fault == LinesBeyond    ? 255
                             : fault == LinesNeverRead ? 300
                                                       : 95;
        for (int n = 96; n <= lastLine; ++n)
            list += QStringLiteral("Poem %1 / Báseň %1 / Básnička %1 / %1\r\n").arg(n).toUtf8();
        if (fault == OneLineBeyond)
            list += "\r\n \r\n";
        if (fault == AnsiCatalogue)
            list = QStringEncoder("windows-1250").encode(QString::fromUtf8(list));
        if (fault == ByteOrderMark)
            list.prepend("\xEF\xBB\xBF");
        QVERIFY(writeFile(root + (fault == WindowsLetterCase ? QStringLiteral("/MP3/List.txt")
                                                             : QStringLiteral("/MP3/list.txt")),
                          list));
        QStringList images = {
            "play.jpg",       "play_hover.jpg",       "pause.jpg",     "pause_hover.jpg",
            "stop.jpg",       "stop_hover.jpg",       "replay.jpg",    "replay_hover.jpg",
            "arrowRight.png", "arrowRight_hover.png", "arrowLeft.png", "arrowLeft_hover.png"};
        for (const SeasonEntry e : SeasonPlayerEntries)
            images << seasonTable(e).picture << seasonTable(e).strip.file;
        for (const QString &name : images)
            QVERIFY(writeFile(root + QStringLiteral("/image/") + name,
                              picture(name.endsWith(QLatin1String(".jpg")) ? "JPEG" : "PNG")));
        for (const char *font :
             {"Roman", "BoldItalic", "Italic", "Bold", "Semibold", "SemiboldItalic"})
            QVERIFY(writeFile(
                root + QStringLiteral("/crimson_text/CrimsonText-%1.ttf").arg(QLatin1String(font)),
                "font"));
        const QString page =
            fault == OneDigitPageNumber ? QStringLiteral("1#3-4.png") : QStringLiteral("01#1.png");
        QStringList pages{page};
        // Four pages, the second of which has lost its thumbnail, or its thumbnail and itself.
        const QString lost = QStringLiteral("02#2-3.png");
        if (fault == MissingThumbnail || fault == MissingPage)
            pages << lost << QStringLiteral("03#4.png") << QStringLiteral("04#5.png");
        for (const QString &name : pages) {
            if (!(fault == MissingPage && name == lost))
                QVERIFY(writeFile(root + QStringLiteral("/coloringbook/") + name, picture("PNG")));
            if (name != lost)
                QVERIFY(writeFile(root + QStringLiteral("/coloringbook/preview/") + name,
                                  picture("PNG")));
        }
        if (fault == StrayTextFile)
            QVERIFY(
                writeFile(root + QStringLiteral("/coloringbook/preview/notes.txt"), "my notes"));
        if (fault == DesktopFiles) {
            for (const char *added : {"Thumbs.db", "DESKTOP.INI", ".DS_Store", "._01#1.png"})
                QVERIFY(writeFile(root + QStringLiteral("/coloringbook/preview/") +
                                      QLatin1String(added),
                                  "added by a desktop"));
        }
        if (fault == WindowsLetterCase)
            QVERIFY(QDir(root).rename(QStringLiteral("image"), QStringLiteral("Image")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        book = sampleBook();
        QVERIFY2(QFileInfo(book + QStringLiteral("/MP3/list.txt")).isFile(),
                 "the build generates the sample book before the tests");
    }

    // The generated book holds everything the program relies on.
    void sampleBookPassesTheCheck()
    {
        const ProcessRun r = runCheck(book);
        QCOMPARE(r.outLines(), QStringList());
        QCOMPARE(r.exitCode, 0);
    }

    // The catalogue is UTF-8 without a byte-order mark, every line ended by CR LF, and some
    // English names carry the "?" that the recording's name leaves out.
    void sampleCatalogueEncoding()
    {
        QFile f(book + QStringLiteral("/MP3/list.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), 95);
        QCOMPARE(bytes.count('\n'), 95);
        QVERIFY(bytes.endsWith("\r\n"));
        int questions = 0;
        for (const QByteArray &line : Catalogue::lines(bytes))
            questions += Catalogue::splitLine(line).poem.english.contains(QLatin1Char('?'));
        QVERIFY(questions >= 3);
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("ž")));
    }

    // Every picture has the size and kind that the screens draw it at, and the pictures drawn
    // to the screen's size hold the pixels of a 1920 x 1080 screen at twice the scale.
    void samplePictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size"); // an empty size: only the proportions count
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("drawnHeight"); // at 1920 x 1080; 0 where the size is fixed
        const int band = Layout::bandHeight(1080);
        const int picture = Layout::mainPicture(1080, band).height;
        const int preview =
            Layout::coloringBook(1920, {0, 0, 0, Layout::listFrame(1080, band).height})
                .preview.height();
        for (const SeasonEntry e : SeasonPlayerEntries) {
            const Season s = seasonTable(e);
            // clang-format off
            QTest::addRow("%s", qPrintable(s.picture)) << QStringLiteral("image/") + s.picture << QSize() << 1.134 << false << picture;
            // Drawn into W x band height (about 100): proportions W : 100.
            QTest::addRow("%s", qPrintable(s.strip.file)) << QStringLiteral("image/") + s.strip.file << QSize() << s.strip.width / 100.0 << true << band;
            // clang-format on
        }
        // clang-format off
        QTest::addRow("play.jpg") << "image/play.jpg" << QSize(100, 100) << 1.0 << false << 0;
        QTest::addRow("replay_hover.jpg") << "image/replay_hover.jpg" << QSize(100, 100) << 1.0 << false << 0;
        QTest::addRow("arrowLeft_hover.png") << "image/arrowLeft_hover.png" << QSize(100, 46) << 100 / 46.0 << true << 0;
        QTest::addRow("colouring page") << "coloringbook/02#2-3.png" << QSize() << 1035 / 750.0 << false << preview;
        // clang-format on
    }
    void samplePictures()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(bool, alpha);
        const QImage image(book + QLatin1Char('/') + file);
        QVERIFY(!image.isNull());
        if (!size.isEmpty())
            QCOMPARE(image.size(), size);
        QVERIFY2(qAbs(double(image.width()) / image.height() - ratio) < ratio * 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
        QCOMPARE(image.hasAlphaChannel(), alpha);
        QFETCH(int, drawnHeight);
        QVERIFY(image.height() >= 2 * drawnHeight);
    }

    // The magic box starts with its built-in arrows and loads the book's on hover: the book's
    // plain arrow is the built-in one pixel for pixel, and its hover arrow has the same outline
    // in a warm colour, so nothing but the colour changes while the mouse passes over.
    void arrowsLookBuiltIn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<BuiltinArt::Name>("builtin");
        QTest::addColumn<bool>("hover");
        // clang-format off
        QTest::addRow("right") << "image/arrowRight.png" << BuiltinArt::Name::ArrowRight << false;
        QTest::addRow("left") << "image/arrowLeft.png" << BuiltinArt::Name::ArrowLeft << false;
        QTest::addRow("right, hover") << "image/arrowRight_hover.png" << BuiltinArt::Name::ArrowRight << true;
        QTest::addRow("left, hover") << "image/arrowLeft_hover.png" << BuiltinArt::Name::ArrowLeft << true;
        // clang-format on
    }
    void arrowsLookBuiltIn()
    {
        QFETCH(QString, file);
        QFETCH(BuiltinArt::Name, builtin);
        QFETCH(bool, hover);
        const QImage shown =
            QImage(book + QLatin1Char('/') + file).convertToFormat(QImage::Format_ARGB32);
        BuiltinArt::Cache art;
        const QImage own = art.picture(builtin).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!own.isNull());
        QCOMPARE(shown.size(), own.size());
        if (!hover) {
            QCOMPARE(shown, own);
            return;
        }
        int warm = 0, body = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = own.pixelColor(x, y);
                QVERIFY2(qAbs(a.alpha() - b.alpha()) <= 1,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                if (b.alpha() == 255) {
                    ++body;
                    warm += a.red() > a.blue() + 100 && a.green() > a.blue() + 20;
                }
            }
        }
        QVERIFY(body > 1000);
        QVERIFY2(warm > body * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(warm).arg(body)));
    }

    // A thumbnail fills its 150 x 106 picture control with the pixels of a screen at twice the
    // scale, and has a full page of the same name.
    void sampleThumbnails()
    {
        const QDir previews(book + QStringLiteral("/coloringbook/preview"));
        const QStringList names = previews.entryList(QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 14);
        for (const QString &name : names) {
            const QSize s = QImageReader(previews.filePath(name)).size();
            QVERIFY2(s.width() <= 300 && s.height() == 212 && s.width() >= 280, qPrintable(name));
            QVERIFY(QFileInfo::exists(book + QStringLiteral("/coloringbook/") + name));
        }
    }

    // Each fault gives its one problem line and a non-zero exit; the intact tree none. Trees
    // that work but are fragile get warnings and notes, and pass.
    void brokenTrees_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("expected");
        QTest::addRow("intact tree") << int(NoFault) << QString();
        const QString caseOnly = QStringLiteral(
            "%1: warning: found only as \"%2\", whose letter case differs; Pimpoly finds it, but "
            "name it exactly so");
        // clang-format off
        QTest::addRow("names differing in letter case") << int(WindowsLetterCase) << caseOnly.arg("MP3/list.txt", "ROOT/MP3/List.txt") + "\n" + caseOnly.arg("MP3/09 Poem 9.mp3", "ROOT/MP3/09 Poem 9.MP3") + "\n" + caseOnly.arg("image", "ROOT/Image");
        QTest::addRow("Windows-1250 catalogue") << int(AnsiCatalogue) << "MP3/list.txt:1: note: not UTF-8 (from this line on): the whole catalogue is read as Windows-1250, as Czech and Slovak Windows save \"ANSI\" text";
        QTest::addRow("one Windows-1250 line in a UTF-8 catalogue") << int(MixedCatalogue) << "MP3/list.txt:4: not UTF-8 while the other lines are: Pimpoly reads this line alone as Windows-1250; save the whole catalogue as UTF-8";
        QTest::addRow("byte-order mark") << int(ByteOrderMark) << "MP3/list.txt:1: note: starts with a byte-order mark, which Pimpoly skips; other programs may take it for part of the first name";
        QTest::addRow("one line beyond the seasons, then blank lines") << int(OneLineBeyond) << "MP3/list.txt:96: warning: line 96 is beyond the last season's range, which ends at line 95: no screen shows it";
        QTest::addRow("255 lines") << int(LinesBeyond) << "MP3/list.txt:96: warning: lines 96 to 255 (160 lines) are beyond the last season's range, which ends at line 95: no screen shows them";
        QTest::addRow("300 lines") << int(LinesNeverRead) << "MP3/list.txt:96: warning: lines 96 to 255 (160 lines) are beyond the last season's range, which ends at line 95: no screen shows them\nMP3/list.txt:256: warning: lines 256 to 300 (45 lines) are beyond line 255, the last that Pimpoly reads: they are never read";
        QTest::addRow("catalogue line with two fields") << int(TwoFieldLine) << "MP3/list.txt:3: expected four fields \"English / Slovak / Czech / page\", found 2";
        QTest::addRow("missing recording") << int(MissingRecording) << "MP3/list.txt:7: missing recording \"MP3/07 Poem 7.mp3\"";
        QTest::addRow("a web page saved as a recording") << int(TextRecording) << "MP3/list.txt:8: recording \"MP3/08 Poem 8.mp3\" is not MP3 audio: it cannot be played";
        QTest::addRow("recording cut off") << int(CutRecording) << "MP3/list.txt:8: recording \"MP3/08 Poem 8.mp3\" is cut off: its last frame is incomplete";
        QTest::addRow("one digit before the #") << int(OneDigitPageNumber) << "coloringbook/preview/1#3-4.png: the name is not \"NN#page.ext\": two digits, \"#\", the page, a dot and the picture type";
        QTest::addRow("files desktops add among the previews") << int(DesktopFiles) << QString();
        QTest::addRow("a thumbnail missing") << int(MissingThumbnail) << "coloringbook/preview/02#2-3.png: missing thumbnail of the page \"coloringbook/02#2-3.png\"; the colouring book cannot show that page";
        QTest::addRow("a page missing with its thumbnail") << int(MissingPage) << "coloringbook/preview: no page 02, after \"01#1.png\" and before \"03#4.png\": neither its thumbnail nor its page is there; number the pages 01, 02, ... without gaps";
        QTest::addRow("stray text file among the previews") << int(StrayTextFile) << "coloringbook/preview/notes.txt: not a picture; the colouring book stops at it";
        // clang-format on
    }
    void brokenTrees()
    {
        QFETCH(int, fault);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        makeTree(dir.path(), Fault(fault));
        const ProcessRun r = runCheck(dir.path());
        QStringList lines = expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString &line : lines)
            line = dir.path() + QLatin1Char('/') + line.replace(QStringLiteral("ROOT"), dir.path());
        QCOMPARE(r.outLines(), lines);
        const bool problem = !lines.isEmpty() &&
                             !expected.contains(QStringLiteral(": warning: ")) &&
                             !expected.contains(QStringLiteral(": note: "));
        QCOMPARE(r.exitCode, problem ? 1 : 0);
    }

    // A recording whose English name ends in "?" (a file name some systems refuse) decodes to
    // its end and lasts more than a second.
    void recordingPlaysToItsEnd()
    {
        QFile f(book + QStringLiteral("/MP3/list.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = Catalogue::lines(f.readAll());
        int number = 0;
        for (int i = 0; i < lines.size() && !number; ++i) {
            if (Catalogue::splitLine(lines[i]).poem.english.endsWith(QLatin1Char('?')))
                number = i + 1;
        }
        QVERIFY(number > 0);
        const auto path =
            Catalogue::audioPath(number, Catalogue::splitLine(lines[number - 1]).poem.english);
        QVERIFY(path);
        QVERIFY(QFileInfo::exists(book + QLatin1Char('/') + *path));

        // Decoded to its end by the player's reader, more than a second of sound.
        Mp3Reader reader;
        QVERIFY(!reader.open(book + QLatin1Char('/') + *path));
        char buffer[16384];
        qint64 bytes = 0;
        for (qint64 n; (n = reader.read(buffer, sizeof buffer)) != 0; bytes += n)
            QVERIFY(n > 0);
        const Mp3Reader::Format format = reader.format();
        QVERIFY(double(bytes) / format.bytesPerFrame() / format.rate > 1.0);
    }
};

QTEST_MAIN(TestSampleBook)
#include "tst_sample_book.moc"
