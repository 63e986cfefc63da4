/*
 * Copies the sample book to a temporary folder, gives the copy other letter case and a
 * Windows-1250 catalogue, and runs the program on it, first as a separate process and then inside
 * the test. The cases depend on initTestCase(), which fills `book` and `catalogue`. The decoded
 * catalogue lines are then the expected values for list items, labels and recording names.
 * everyScreen() clicks its way from the menu through each season, the magic box and the coloring
 * book, and goes back before it opens the next.
 */
#include "ProgramWindows.h"
#include "TestSupport.h"

#include "audio/Mp3Reader.h"
#include "frame/PlaybackButtons.h"
#include "platform/ListBox.h"
#include "rules/Catalogue.h"
#include "rules/CommandLine.h"
#include "rules/ContentTree.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStringEncoder>
#include <QTemporaryDir>

// A book as it comes on a disc made on Windows: folders and files in other letter case, the
// recordings ending in .MP3, the catalogue saved as "ANSI" (Windows-1250), an English name with
// an accented letter. The program is given it as its book from another working directory.
class TestWindowsBook : public QObject, ProgramWindows
{
    Q_OBJECT

    QTemporaryDir tmp;
    // Hides the member of the same name in ProgramWindows, so checkRecording() has to write
    // ProgramWindows::book for the program's own book.
    QString book;
    QStringList catalogue; // the sample book's catalogue lines, decoded
    std::unique_ptr<Program> program;

    // The poem on catalogue line 5 gets an accented English name.
    const QString accented = QStringLiteral("Little Bo-Peep in Café Ždár");

    // Both paths are relative to the book folder. A failed QVERIFY2 leaves only this helper: the
    // test is marked as failed, but its caller goes on.
    void rename(const QString &from, const QString &to)
    {
        QVERIFY2(QDir(book).rename(from, to), qPrintable(from));
    }

    // Fields 0 to 2 are the English, Slovak and Czech names and field 3 is the page, as
    // everyScreen() compares them with the labels.
    static QStringList fields(const QString &line) { return line.split(QStringLiteral(" / ")); }

    // Events are processed after the click so that what it set off has happened before the caller
    // checks the screen.
    void click(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }

    // The recording the player was pointed at is the poem's own, and the player's reader reads it.
    void checkRecording(MediaPlayer *player, int line)
    {
        // The source may be spelled in other letter case than the disk has. The comparison below
        // is exact, so it takes the resolved name.
        const QString path = player->source();
        const QString found = ProgramWindows::book->names().resolve(path);
        QVERIFY2(QFileInfo(found).isFile(), qPrintable(path));
        // As the book names it: .MP3, the accented name in capitals.
        QString want = QFileInfo(*Catalogue::audioPath(line, fields(catalogue[line - 1])[0]))
                           .completeBaseName();
        // initTestCase() put the whole name of this one recording in capitals: "05 Little Bo-Peep
        // in Café Ždár" is "05 LITTLE BO-PEEP IN CAFÉ ŽDÁR" on disk. The others keep their letters
        // and differ in the ending alone.
        if (line == 5)
            want = want.toUpper();
        QCOMPARE(found, ProgramWindows::book->folder() + QStringLiteral("/Mp3/") + want +
                            QStringLiteral(".MP3"));
        // The player's reader opens and decodes it.
        const Mp3Reader::Problem problem = Mp3Reader::check(found);
        QVERIFY2(!problem, qPrintable(problem.describe(path)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(sampleBook() + QStringLiteral("/MP3/list.txt")),
                 "the sample book is missing");
        book = tmp.filePath(QStringLiteral("PIMPOLY CD"));
        copyTree(sampleBook(), book);

        const QString list = book + QStringLiteral("/MP3/list.txt");
        catalogue = QString::fromUtf8(readFile(list)).split(QStringLiteral("\r\n"));
        // The old list has to go: where letter case counts, list.txt and List.TXT would otherwise
        // lie side by side and the program could read the UTF-8 one.
        QVERIFY(QFile::remove(list));
        QStringList ansiLines = catalogue;
        QStringList line5 = fields(ansiLines[4]);
        const QString oldName = line5[0];
        line5[0] = accented;
        ansiLines[4] = line5.join(QStringLiteral(" / "));
        QStringEncoder ansi("windows-1250");
        const QByteArray bytes = ansi.encode(ansiLines.join(QStringLiteral("\r\n")));
        // Fails if some character of the catalogue has no place in Windows-1250, as the bytes
        // would then no longer say what `catalogue` expects.
        QVERIFY(!ansi.hasError());
        QVERIFY(writeFile(book + QStringLiteral("/MP3/List.TXT"), bytes));
        // Makes sure the program's own detection takes these bytes for Windows-1250; otherwise the
        // later cases would not exercise that decoding.
        QCOMPARE(int(Catalogue::encodingOf(bytes)), int(Catalogue::Encoding::Windows1250));
        catalogue[4] = ansiLines[4];

        // Every recording ends in .MP3; the accented one is all capitals.
        const QDir mp3(book + QStringLiteral("/MP3"));
        // The names are listed once, before the first rename, so the renaming does not disturb the
        // loop.
        for (const QString &name : mp3.entryList({QStringLiteral("*.mp3")}, QDir::Files)) {
            QString to = name;
            to.replace(QStringLiteral(".mp3"), QStringLiteral(".MP3"));
            if (name.startsWith(QStringLiteral("05 ")))
                to = QStringLiteral("05 ") + accented.toUpper() + QStringLiteral(".MP3");
            QVERIFY(QDir(mp3).rename(name, to));
        }
        QVERIFY(oldName.size() > 0);
        rename(QStringLiteral("MP3"), QStringLiteral("Mp3"));
        // Files are renamed before the folder that holds them, because these paths still spell the
        // folder the old way. Once "image" is "Image", "image/play.jpg" is not found where letter
        // case counts. For the same reason "preview" goes before "coloringbook".
        rename(QStringLiteral("image/jaroobr.jpg"), QStringLiteral("image/JaroObr.JPG"));
        rename(QStringLiteral("image/play.jpg"), QStringLiteral("image/Play.JPG"));
        rename(QStringLiteral("image/motivjaro.png"), QStringLiteral("image/MotivJaro.png"));
        rename(QStringLiteral("coloringbook/01#1.png"), QStringLiteral("coloringbook/01#1.PNG"));
        rename(QStringLiteral("crimson_text/CrimsonText-Roman.ttf"),
               QStringLiteral("crimson_text/CRIMSONTEXT-ROMAN.TTF"));
        rename(QStringLiteral("image"), QStringLiteral("Image"));
        rename(QStringLiteral("coloringbook/preview"), QStringLiteral("coloringbook/Preview"));
        rename(QStringLiteral("coloringbook"), QStringLiteral("ColoringBook"));
        rename(QStringLiteral("crimson_text"), QStringLiteral("Crimson_Text"));
    }
    // The windows are destroyed here, while the test still runs, and not later with the test
    // object.
    void cleanupTestCase() { program.reset(); }

    // The program itself, started as `pimpoly BOOK` from another folder, stays up silently.
    void realProgramStarts()
    {
        // In a desktop session, which gives it a runtime folder.
        QTemporaryDir runtime;
        ProcessSetup elsewhere;
        QVERIFY(giveRuntimeFolder(elsewhere.environment, runtime));
        // The folder above the book: a file looked up from the working folder instead of from the
        // book would not be found.
        elsewhere.workingDirectory = tmp.path();
        const StayedUp p =
            startAndLeave(QStringLiteral(PIMPOLY_EXECUTABLE), {book}, elsewhere, 3000);
        QVERIFY2(p.stayedUp, qPrintable(p.account));
        QCOMPARE(p.said, QStringList());
    }

    // Every screen shows with the right diacritics, and each poem loads its own recording.
    void everyScreen()
    {
        const CommandLine::Outcome use =
            CommandLine::parse({QStringLiteral("pimpoly"), book}, QStringLiteral("1"));
        QVERIFY2(use.run, qPrintable(use.error));
        const QString folder = CommandLine::bookFolder(use.book);
        // Compared in canonical form, since the two may spell the same folder differently.
        QCOMPARE(QDir(folder).canonicalPath(), QDir(book).canonicalPath());

        // Made before the Program, so that its construction is covered too.
        ErrorRecorder errors;
        program = std::make_unique<Program>(folder);
        QVERIFY(showWindowsOf(*program));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Crimson Text")));

        struct Tile
        {
            Picture *tile;
            int first, count;
        };
        for (const Tile &t : {Tile{menu->springTile(), 2, 24}, Tile{menu->summerTile(), 26, 25},
                              Tile{menu->autumnTile(), 51, 24}, Tile{menu->winterTile(), 75, 21},
                              Tile{menu->wholeYearTile(), 1, 95}}) {
            click(t.tile);
            QVERIFY(seasonPlayer->isVisible());
            QCOMPARE(seasonPlayer->poemList()->count(), t.count);
            QVERIFY(!seasonPlayer->seasonPicture()->picture().isNull());
            for (int line : {t.first, 5}) {
                if (line < t.first || line >= t.first + t.count)
                    continue;
                QListWidget *list = seasonPlayer->poemList();
                QListWidgetItem *item = list->item(line - t.first);
                // An item outside the viewport has its rectangle outside it too, and the click
                // would miss.
                list->scrollToItem(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(item).center());
                const QStringList want = fields(catalogue[line - 1]);
                QCOMPARE(item->text(), want.mid(0, 3).join(QStringLiteral(" / ")));
                QCOMPARE(seasonPlayer->englishLabel()->text(), want[0]);
                QCOMPARE(seasonPlayer->slovakLabel()->text(), want[1]);
                QCOMPARE(seasonPlayer->czechLabel()->text(), want[2]);
                QCOMPARE(seasonPlayer->pageLabel()->text(), want[3]);
                checkRecording(seasonPlayer->playback()->player(), line);
            }
            seasonPlayer->goBack();
            // Checked after each tile, so that a failure stops at the season that caused it.
            QCOMPARE(errors.messages, QStringList());
        }

        click(menu->magicBoxTile());
        QVERIFY(magicBox->isVisible());
        QCOMPARE(magicBox->poemList()->count(), 95);
        magicBox->poemList()->setSelectedRow(4);
        magicBox->addToPlaylist();
        QListWidget *playlist = magicBox->playlist();
        QTest::mouseClick(playlist->viewport(), Qt::LeftButton, {},
                          playlist->visualItemRect(playlist->item(0)).center());
        QCOMPARE(playlist->item(0)->text(), fields(catalogue[4]).mid(0, 3).join(" / "));
        checkRecording(magicBox->playback()->player(), 5);
        magicBox->goBack();

        click(menu->coloringBookTile());
        QVERIFY(coloringBook->isVisible());
        // The expected number is counted on disk, under the folder's new name, so it follows
        // whatever the sample book holds.
        const int pages =
            QDir(book + QStringLiteral("/ColoringBook/Preview")).entryList(QDir::Files).size();
        QVERIFY(pages > 0);
        QCOMPARE(coloringBook->thumbnails().size(), pages);
        click(coloringBook->thumbnails().first()); // its page is 01#1.PNG
        QVERIFY(!coloringBook->previewFile().isEmpty());
        QVERIFY(!coloringBook->preview()->picture().isNull());
        coloringBook->goBack();
        QCOMPARE(errors.messages, QStringList());
    }
};

PIMPOLY_GUI_TEST_MAIN(TestWindowsBook)
#include "tst_windowsbook.moc"
