/*
 * Copies the sample book into a temporary folder for each test row, damages the copy, starts the
 * program on it and drives the screens with mouse clicks and direct handler calls. Each test
 * creates an ErrorRecorder before the Program and uses the window pointers only after
 * showWindowsOf, then compares the recorded messages and what the screens show with the expected
 * values. The _data functions hold the kinds of damage, and the function of the same name applies
 * one row. The real sample book is only read, so the rows do not affect each other.
 */
#include "frame/PlaybackButtons.h"
#include "ProgramWindows.h"
#include "SoundOutput.h"
#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "rules/Catalogue.h"
#include "rules/Layout.h"
#include "rules/PageName.h"
#include "rules/Season.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTemporaryDir>

// Content trees damaged the ways they get damaged on USB sticks: the program shows what it
// must, stays silent where it should, and every screen can still be opened and left.
class TestDamaged : public QObject, ProgramWindows
{
    Q_OBJECT

    SoundOutput sound;
    // Empty when sound can be played. Otherwise it holds the reason, which brokenRecording gives
    // when it skips.
    QString cannotPlay;

    // Opens every screen from the picture menu and leaves it again.
    void visitEveryScreen()
    {
        // The order of the tiles matters: damagedTree compares messages by position, so its
        // expected lists follow this order, with the magic box after the seasons.
        for (Picture *tile : {menu->wholeYearTile(), menu->springTile(), menu->summerTile(),
                              menu->autumnTile(), menu->winterTile()}) {
            QTest::mouseClick(tile, Qt::LeftButton);
            // A failed check here returns from this helper only, not from the test that called it.
            // Callers therefore have to ask QTest::currentTestFailed() after each visit.
            QVERIFY(seasonPlayer->isVisible());
            // The last row shows that the list can be used to its end. For an empty list this asks
            // for row -1, so the handler below also has to cope with no rhyme being there.
            seasonPlayer->poemList()->setSelectedRow(seasonPlayer->poemList()->count() - 1);
            asHandler([this] { seasonPlayer->poemChosen(); });
            QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
            QVERIFY(menu->isVisible() && seasonPlayer->isHidden());
        }
        QTest::mouseClick(menu->magicBoxTile(), Qt::LeftButton);
        QVERIFY(magicBox->isVisible());
        // The row is selected in the same handler that adds the rhyme, so that the next two steps,
        // choosing and removing, start with row 0 selected.
        asHandler([this] {
            magicBox->addToPlaylist();
            magicBox->playlist()->setSelectedRow(0);
        });
        asHandler([this] { magicBox->playlistItemChosen(); });
        asHandler([this] { magicBox->removeFromPlaylist(); });
        QTest::mouseClick(magicBox->backButton(), Qt::LeftButton);
        QVERIFY(menu->isVisible() && magicBox->isHidden());
        QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
        QVERIFY(coloringBook->isVisible());
        // A book without colouring pages may give no thumbnails. The screen is then only opened
        // and left, since first() must not be called on an empty list.
        if (!coloringBook->thumbnails().isEmpty())
            QTest::mouseClick(coloringBook->thumbnails().first(), Qt::LeftButton);
        QTest::mouseClick(coloringBook->backButton(), Qt::LeftButton);
        QVERIFY(menu->isVisible() && coloringBook->isHidden());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // When initTestCase fails, Qt Test runs none of the test functions, so a missing sample
        // book gives one clear failure instead of one for each row.
        QVERIFY2(haveSampleBook(), "the sample book is missing");
        // The reason is kept rather than acted on here, because a skip in initTestCase would skip
        // the whole class, including the tests that need no sound.
        cannotPlay = sound.start();
    }

    // A recording that is missing or broken: play gives one message naming the file and the
    // buttons show stopped; the next rhyme plays.
    void brokenRecording_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // what the recording holds; none: missing
        QTest::addColumn<QString>("why");
        QTest::addRow("missing") << QByteArray() << "soubor neexistuje";
        // QByteArray("") is empty but not null, while the QByteArray() of the row above is null.
        // The test tells a file of zero bytes from a missing one by this difference alone.
        QTest::addRow("zero bytes") << QByteArray("") << "soubor je prázdný";
        QTest::addRow("not audio")
            << QByteArray("<html>not a recording</html>") << "soubor není zvuková nahrávka MP3";
        // "cut" is a marker and is not written to the file: the test replaces it with the real
        // recording shortened at its end.
        QTest::addRow("cut off") << QByteArray("cut") << "soubor je neúplný, jeho konec chybí";
    }
    void brokenRecording()
    {
        if (!cannotPlay.isEmpty())
            QSKIP(qPrintable(cannotPlay));
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QTemporaryDir dir;
        copyTree(sampleBook(), dir.path());
        const QString name = QStringLiteral("MP3/02 Mary, Mary, Quite Contrary.mp3");
        const QString file = dir.filePath(name);
        // isNull() and not isEmpty(), which would also be true for the zero-byte row and would
        // delete its file.
        if (bytes.isNull())
            QVERIFY(QFile::remove(file));
        else if (bytes == "cut")
            QVERIFY(writeFile(file, readFile(file).chopped(200)));
        else
            QVERIFY(writeFile(file, bytes));
        // Declared before the program, so it already records while the program starts and is
        // destroyed after it.
        ErrorRecorder errors;
        Program program(dir.path());
        QVERIFY(showWindowsOf(program));
        QTest::mouseClick(menu->springTile(), Qt::LeftButton);
        // Opening the season has already selected its first rhyme, which must be the damaged one.
        // If the sample book changes its order or names, the test stops here and not at a puzzling
        // message below.
        QCOMPARE(seasonPlayer->playback()->player()->source(), name);
        PlaybackButtons *buttons = seasonPlayer->playbackButtons();
        // Pressed at once: the recording may still be being read.
        QTest::mouseClick(buttons->button(PlaybackButtons::Button::Play), Qt::LeftButton);
        // Polls while events are processed, because the message may come some time after the
        // click. The whole list is compared, so a second message would fail too. For the zero-byte
        // row the text ends in "nelze přehrát: soubor je prázdný."
        QTRY_COMPARE(
            errors.messages,
            QStringList(QStringLiteral("Nahrávku „%1“ nelze přehrát: %2.").arg(name, why)));
        QTRY_COMPARE(buttons->activeButton(), Playback::ActiveButton::Stop);

        // Row 1 is the second rhyme, whose recording was left whole.
        seasonPlayer->poemList()->setSelectedRow(1);
        asHandler([this] { seasonPlayer->poemChosen(); });
        QTest::mouseClick(buttons->button(PlaybackButtons::Button::Play), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(buttons->activeButton(), Playback::ActiveButton::Play, 10000);
        // Playing might begin and then fail. The half second gives a late stop or a late message
        // time to show before the two checks below.
        QTest::qWait(500);
        QCOMPARE(buttons->activeButton(), Playback::ActiveButton::Play);
        QCOMPARE(errors.messages.size(), 1);
    }

    // A season whose picture or strip motif is missing: one message names the first of them,
    // and the rest of the screen is there all the same; its first rhyme plays.
    void missingSeasonPicture_data()
    {
        // The file names come from the program's own season table, so the rows stay right when a
        // season gets another picture or motif.
        const Season spring = seasonTable(SeasonEntry::Spring);
        const QString picture = QStringLiteral("image/") + spring.picture;
        const QString motif = QStringLiteral("image/") + spring.strip.file;
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("strip"); // the strip is shown
        QTest::addRow("the season's picture") << QStringList{picture} << picture << true;
        QTest::addRow("the strip's motif") << QStringList{motif} << motif << false;
        // With both gone, the picture has to be the one named, which fixes the order in which the
        // screen reports. The strip is still absent, since its motif is missing all the same.
        QTest::addRow("both") << QStringList{picture, motif} << picture << false;
    }
    void missingSeasonPicture()
    {
        QFETCH(QStringList, missing);
        QFETCH(QString, named);
        QFETCH(bool, strip);
        QTemporaryDir dir;
        copyTree(sampleBook(), dir.path());
        for (const QString &file : missing)
            QVERIFY(QFile::remove(dir.filePath(file)));
        ErrorRecorder errors;
        Program program(dir.path());
        QVERIFY(showWindowsOf(program));
        QTest::mouseClick(menu->springTile(), Qt::LeftButton);
        // Compared at once, without polling: the message must have come by the time the click
        // returns.
        QCOMPARE(errors.messages.size(), 1);
        // The quotation marks belong to the searched text, so the message must name exactly this
        // path and not a longer one that contains it.
        QVERIFY2(errors.messages.first().contains(QStringLiteral("„%1“").arg(named)),
                 qPrintable(errors.messages.first()));

        const Season &spring = seasonTable(SeasonEntry::Spring);
        // Both ends belong to the season, hence the + 1: rhymes 5 to 8 would make 4 rows.
        QCOMPARE(seasonPlayer->poemList()->count(), spring.lastPoem - spring.firstPoem + 1);
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 0);
        // The catalogue is read again from the damaged copy, apart from the screen, to learn what
        // the screen should show for its first rhyme.
        NameLookup names(dir.path());
        const Catalogue::Item first = Catalogue::read(spring, names).poems.first();
        QCOMPARE(first.line, spring.firstPoem);
        QCOMPARE(seasonPlayer->englishLabel()->text(), first.poem.english);
        QCOMPARE(seasonPlayer->playback()->player()->source(), first.recording.value_or("-"));
        // A strip with no pictures and one whose first picture is hidden both count as not shown.
        // isEmpty() comes first because first() needs an element.
        QCOMPARE(!seasonPlayer->strip().isEmpty() && seasonPlayer->strip().first()->isVisible(),
                 strip);
        PlaybackButtons *buttons = seasonPlayer->playbackButtons();
        QCOMPARE(buttons->button(PlaybackButtons::Button::Play)->fileName(),
                 QStringLiteral("image/play.jpg"));
        QTest::mouseClick(buttons->button(PlaybackButtons::Button::Play), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(buttons->activeButton(), Playback::ActiveButton::Play, 10000);
        QCOMPARE(errors.messages.size(), 1);
    }

    // Whatever a showing cannot read, its message stands over the screen laid out: the list in
    // its frame, the names below the title band.
    void laidOutBeforeTheMessage_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("missing");
        QTest::addRow("season: its picture") << "season"
                                             << "image/jaroobr.jpg";
        QTest::addRow("season: the strip's motif") << "season"
                                                   << "image/motivjaro.png";
        QTest::addRow("season: a button's picture") << "season"
                                                    << "image/stop.jpg";
        QTest::addRow("season: the catalogue") << "season"
                                               << "MP3/list.txt";
        QTest::addRow("magic box: the catalogue") << "magic box"
                                                  << "MP3/list.txt";
    }
    void laidOutBeforeTheMessage()
    {
        QFETCH(QString, screen);
        QFETCH(QString, missing);
        QTemporaryDir dir;
        copyTree(sampleBook(), dir.path());
        QVERIFY(QFile::remove(dir.filePath(missing)));
        ErrorRecorder errors;
        Program program(dir.path());
        QVERIFY(showWindowsOf(program));
        const bool season = screen == QLatin1String("season");
        // The casts give both branches of the conditional one common type; the two screen classes
        // do not convert to each other.
        ContentScreen *shown = season ? static_cast<ContentScreen *>(seasonPlayer)
                                      : static_cast<ContentScreen *>(magicBox);
        QWidget *list = season ? static_cast<QWidget *>(seasonPlayer->poemList())
                               : static_cast<QWidget *>(magicBox->poemList());
        QStringList wrong;
        // Runs when a message is reported, so it measures the layout at that moment and not after
        // the click is over. Faults are collected in a list, because a failed QVERIFY in the
        // lambda would return from the lambda only.
        errors.whenReported = [&] {
            const QRect frame = shown->listFrame()->geometry();
            // geometry() is relative to the parent widget, so this comparison relies on the list
            // and its frame having the same parent.
            if (!frame.contains(list->geometry()))
                wrong << QStringLiteral("the list at (%1, %2) outside its frame")
                             .arg(list->x())
                             .arg(list->y());
            if (!season)
                return;
            // The band and the names may have different parents, so both are mapped to the
            // screen's coordinates. A band at y = 10 with height 60 ends at 70: a name at 70
            // passes, one at 69 is reported.
            const int bandBottom =
                shown->topBand()->mapTo(shown, QPoint(0, 0)).y() + shown->topBand()->height();
            for (QLabel *name : {seasonPlayer->englishLabel(), seasonPlayer->slovakLabel(),
                                 seasonPlayer->czechLabel()})
                if (name->mapTo(shown, QPoint(0, 0)).y() < bandBottom)
                    wrong << QStringLiteral("a name in the title band");
        };
        QTest::mouseClick(season ? menu->springTile() : menu->magicBoxTile(), Qt::LeftButton);
        // This also proves that the lambda had a message to run on; without one, an empty list of
        // faults would mean nothing.
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains(missing), qPrintable(errors.messages.first()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // A thumbnail lost from the sample book: every other thumbnail previews the page its label
    // names, in the grid's cells in order, without a word.
    void missingThumbnail()
    {
        QTemporaryDir dir;
        copyTree(sampleBook(), dir.path());
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("coloringbook/preview/05#6.png"))));
        ErrorRecorder errors;
        Program program(dir.path());
        QVERIFY(showWindowsOf(program));
        QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
        const QList<Thumbnail *> &thumbnails = coloringBook->thumbnails();
        QCOMPARE(thumbnails.size(), 15);
        // The click comes first, because previewFile() and the preview picture are then compared
        // with the thumbnail just clicked.
        for (Thumbnail *t : thumbnails) {
            QTest::mouseClick(t, Qt::LeftButton);
            QCOMPARE(t->accessibleName(),
                     QStringLiteral("strana ") + PageName::label(coloringBook->previewFile()));
            QCOMPARE(coloringBook->preview()->fileName(),
                     QStringLiteral("coloringbook/") + coloringBook->previewFile());
        }
        QCOMPARE(thumbnails[4]->accessibleName(), QStringLiteral("strana 7"));
        // The column count is computed from the grid's actual width, so the expected position does
        // not depend on a fixed window size.
        QCOMPARE(thumbnails[4]->pos(),
                 Layout::thumbCell(5, Layout::thumbColumns(coloringBook->grid()->width())));
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
    }

    // The first column is a keyword that the chain of conditions in damagedTree turns into a
    // change of the copy. The second lists the messages of one complete visit to all the screens.
    void damagedTree_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("messages"); // a part of each message shown, in order
        // One message for each opening of a screen that needs the catalogue: five seasons and the
        // magic box make six.
        const QStringList catalogueSix(6, QStringLiteral("MP3/list.txt"));
        // clang-format off
        QTest::addRow("no MP3 folder") << "no-mp3" << catalogueSix;
        QTest::addRow("empty catalogue") << "empty-catalogue" << QStringList();
        QTest::addRow("binary catalogue") << "binary-catalogue" << QStringList();
        QTest::addRow("300-line catalogue") << "long-catalogue" << QStringList();
        QTest::addRow("catalogue is a folder") << "catalogue-folder" << catalogueSix;
        // Only the spring screen shows this picture, so one visit to all the screens gives one
        // message.
        QTest::addRow("corrupt season picture") << "corrupt-jpeg" << QStringList{"image/jaroobr.jpg"};
        // No message is expected, as visitEveryScreen never presses the Play button;
        // brokenRecording tests what playing such a file reports.
        QTest::addRow("zero-byte recording") << "empty-mp3" << QStringList();
        // A season's list is there without its pictures: choosing a rhyme asks for the buttons'.
        QTest::addRow("no image folder") << "no-image" << QStringList{"image/rokobr.jpg", "image/play.jpg", "image/jaroobr.jpg", "image/play.jpg", "image/letoobr.jpg", "image/play.jpg", "image/podzimobr.jpg", "image/play.jpg", "image/zimaobr.jpg", "image/play.jpg", "image/replay.jpg", "image/play.jpg"};
        QTest::addRow("no fonts") << "no-fonts" << QStringList();
        QTest::addRow("unreadable preview") << "bad-preview" << QStringList{"coloringbook/preview/03"};
        QTest::addRow("no colouring book") << "no-coloringbook" << QStringList();
        // clang-format on
    }
    void damagedTree()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString tree = dir.path();
        copyTree(sampleBook(), tree);
        const QString list = tree + QStringLiteral("/MP3/list.txt");
        if (damage == QLatin1String("no-mp3")) {
            QVERIFY(QDir(tree + QStringLiteral("/MP3")).removeRecursively());
        } else if (damage == QLatin1String("empty-catalogue")) {
            QVERIFY(writeFile(list));
        } else if (damage == QLatin1String("binary-catalogue")) {
            // The fixed seed gives the same 20000 bytes in every run, so a failure can be
            // repeated.
            QRandomGenerator random(1234);
            QByteArray bytes(20000, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(random.bounded(256));
            QVERIFY(writeFile(list, bytes));
        } else if (damage == QLatin1String("long-catalogue")) {
            const QByteArray once = readFile(list);
            // Three whole copies and a fifth of another: 5000 bytes would become 16000. The last
            // part is cut by bytes, so it may end in the middle of a line.
            QVERIFY(writeFile(list, once + once + once + once.left(once.size() / 5)));
        } else if (damage == QLatin1String("catalogue-folder")) {
            // The file has to go first, since a folder cannot be made where a file of that name
            // exists. Afterwards the path exists but cannot be read as a file.
            QVERIFY(QFile::remove(list));
            QVERIFY(QDir().mkpath(list));
        } else if (damage == QLatin1String("corrupt-jpeg")) {
            const QString jpeg = tree + QStringLiteral("/image/jaroobr.jpg");
            // Keeps the first 64 bytes, so the file still begins like the original picture, and
            // fills the rest with 500 equal bytes, 564 in all.
            QVERIFY(writeFile(jpeg, readFile(jpeg).left(64) + QByteArray(500, '\x5a')));
        } else if (damage == QLatin1String("empty-mp3")) {
            for (const QString &mp3 : QDir(tree + QStringLiteral("/MP3")).entryList({"*.mp3"}))
                QVERIFY(writeFile(tree + QStringLiteral("/MP3/") + mp3));
        } else if (damage == QLatin1String("no-image")) {
            QVERIFY(QDir(tree + QStringLiteral("/image")).removeRecursively());
        } else if (damage == QLatin1String("no-fonts")) {
            QVERIFY(QDir(tree + QStringLiteral("/crimson_text")).removeRecursively());
        } else if (damage == QLatin1String("bad-preview")) {
            // Sorted by name, so that index 2 is the third preview, the one the expected message
            // names by its beginning "03".
            const QStringList previews = QDir(tree + QStringLiteral("/coloringbook/preview"))
                                             .entryList(QDir::Files, QDir::Name);
            QVERIFY(previews.size() > 3);
            // The eight bytes of the PNG signature are right, so the file passes for a PNG by its
            // beginning and fails only when the picture is decoded.
            QVERIFY(writeFile(tree + QStringLiteral("/coloringbook/preview/") + previews[2],
                              "\x89PNG\r\n\x1a\n but the rest is gone"));
        } else if (damage == QLatin1String("no-coloringbook")) {
            QVERIFY(QDir(tree + QStringLiteral("/coloringbook")).removeRecursively());
        }
        // Catches a failure inside a helper such as copyTree, which would not have ended this
        // function by itself.
        if (QTest::currentTestFailed())
            return;

        ErrorRecorder errors;
        {
            // The inner block destroys the program before the messages are compared, so a message
            // given while it closes counts as well.
            Program program(tree);
            QVERIFY(showWindowsOf(program));
            visitEveryScreen();
            if (QTest::currentTestFailed())
                return;
            // Once more: the screens repair themselves, the messages come again.
            errors.clear();
            // The recorder was just cleared, so the expected messages are those of this second
            // visit and not the sum of both.
            visitEveryScreen();
            if (QTest::currentTestFailed())
                return;
        }
        // The comparison of sizes prints two numbers only; this shows which messages came.
        if (errors.messages.size() != messages.size())
            qWarning() << errors.messages;
        QCOMPARE(errors.messages.size(), messages.size());
        // Equal sizes were checked above, so the index is valid in both lists. The order counts
        // too: "no image folder" expects twelve, two for each of the five seasons and then two
        // more.
        for (qsizetype i = 0; i < messages.size(); ++i)
            QVERIFY2(errors.messages[i].contains(messages[i]), qPrintable(errors.messages[i]));
        for (const QString &caption : errors.captions)
            QCOMPARE(caption, QStringLiteral("Tst_damaged"));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestDamaged)
#include "tst_damaged.moc"
