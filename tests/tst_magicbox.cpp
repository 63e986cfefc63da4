#include "ListGestures.h"
#include "ScreenHost.h"
#include "TestSupport.h"

#include "frame/PlaybackButtons.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "rules/Catalogue.h"
#include "rules/PlaylistFile.h"
#include "screens/MagicBox.h"

#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolTip>

using namespace ListGestures;

namespace {
// Answers the dialogs as a test tells it to and counts how often they were asked.
struct FakeDialogs : FileDialogs
{
    QString saveAnswer;
    QString openAnswer;
    QStringList proposed;
    int opened = 0;
    QString saveFileName(QWidget *, const QString &p) override
    {
        proposed << p;
        return saveAnswer;
    }
    QString openFileName(QWidget *) override
    {
        ++opened;
        return openAnswer;
    }
};

// The real dialogs, prepared as the program prepares them; a test answers them in place of
// the user and sees where each one started.
struct AnsweredDialogs : FileDialogs
{
    struct Shown
    {
        QString folder;
        QString proposed;
        bool saving;
    };
    QList<Shown> shown;
    QStringList answers; // one for each time the dialog is shown, before `answer`
    QString answer;      // empty: the user cancels
    QString wanderTo;    // a folder the user opens before answering

    bool exec(QFileDialog &dialog) override
    {
        const QStringList selected = dialog.selectedFiles();
        shown.append({dialog.directory().absolutePath(),
                      selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName(),
                      dialog.acceptMode() == QFileDialog::AcceptSave});
        if (!wanderTo.isEmpty())
            dialog.setDirectory(wanderTo);
        const QString given = answers.isEmpty() ? answer : answers.takeFirst();
        if (given.isEmpty())
            return false;
        dialog.selectFile(given);
        return true;
    }
};
} // namespace

// The magic box over a recording player and answered dialogs, on the sample book.
class TestMagicBox : public QObject
{
    Q_OBJECT

    QTemporaryDir files;
    std::unique_ptr<ScreenHost> host;
    MagicBox *form = nullptr;
    RecordingPlayer *player = nullptr;
    FakeDialogs *dialogs = nullptr;

    void add(int poem)
    {
        form->poemList()->setSelectedRow(poem);
        form->addToPlaylist();
    }
    QStringList playlist() const { return form->playlist()->itemTexts(); }
    QString entry(int position) const { return form->poemList()->item(position)->text(); }
    void chooseInPlaylist(int position)
    {
        QListWidget *list = form->playlist();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(position)).center());
    }
    // The recording of the poem an item of either list names, as the player is pointed at it.
    QString recordingOf(const QString &item) const
    {
        const int p = form->poemList()->rowOf(item);
        if (p < 0)
            return QString();
        NameLookup names(sampleBook());
        return Catalogue::read(seasonTable(SeasonEntry::MagicBox), names)
            .poems[p]
            .recording.value_or(QString());
    }
    // At most one list shows a selection, and its highlighted item is the one loaded, with its
    // text as the list's hint.
    void agree(ListBox *chosenIn)
    {
        QVERIFY(form->poemList()->selectedRow() < 0 || form->playlist()->selectedRow() < 0);
        QVERIFY(form->poemList()->selectedItems().size() +
                    form->playlist()->selectedItems().size() <=
                1);
        const int p = chosenIn->selectedRow();
        QVERIFY(p >= 0);
        const QString text = chosenIn->item(p)->text();
        QCOMPARE(player->url, recordingOf(text));
        QCOMPARE(chosenIn->toolTip(), text);
    }
    // The poems the player was pointed at since `from`.
    QStringList pointedAt(qsizetype from) const
    {
        QStringList urls;
        for (const QString &call : player->calls.mid(from))
            if (call.startsWith(QStringLiteral("URL ")))
                urls << call.mid(4);
        return urls;
    }
    // A file in the test's folder; its path, or nothing when it could not be written.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveSampleBook(), "the sample book is missing"); }
    void init()
    {
        host = std::make_unique<ScreenHost>(QSize(1920, 1000));
        player = new RecordingPlayer;
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        form = new MagicBox(host->book, host->navigator, host->art, player, std::move(fake));
        form->setParent(host->window.get()); // owned by the host from here on
        host->open(form, SeasonEntry::MagicBox);
    }
    void cleanup() { host.reset(); }

    // The placements on a 1920 × 1080 screen with a host panel 1000 pixels high.
    // Both dialogs start where a file was last chosen in this run, in the home folder at first;
    // a cancelled dialog changes nothing. The save dialog proposes the name last saved to.
    void dialogsStartInTheLastFolder()
    {
        QTemporaryDir a, b, c;
        const QString theirs = b.filePath(QStringLiteral("theirs.txt"));
        QVERIFY(writeFile(theirs));
        AnsweredDialogs d;
        QString saved;

        QCOMPARE(d.openFileName(nullptr), QString()); // cancelled
        d.answer = a.filePath(QStringLiteral("mine.txt"));
        saved = d.saveFileName(nullptr, QStringLiteral("playlist1.txt"));
        QCOMPARE(saved, d.answer);
        d.answer = theirs;
        QCOMPARE(d.openFileName(nullptr), theirs);
        d.answer.clear();
        d.wanderTo = c.path(); // looks around in another folder, then cancels
        QCOMPARE(d.saveFileName(nullptr, saved), QString());
        d.wanderTo.clear();
        QCOMPARE(d.openFileName(nullptr), QString());

        const QString home = QDir::home().absolutePath();
        const QString first = QDir(a.path()).absolutePath(), second = QDir(b.path()).absolutePath();
        QCOMPARE(d.shown.size(), 5);
        const QList<std::tuple<QString, QString, bool>> expected = {
            {home, QString(), false},   {home, QStringLiteral("playlist1.txt"), true},
            {first, QString(), false},  {second, QStringLiteral("mine.txt"), true},
            {second, QString(), false},
        };
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const auto &[folder, proposed, saving] = expected.at(i);
            QCOMPARE(d.shown.at(i).folder, folder);
            QCOMPARE(d.shown.at(i).saving, saving);
            if (saving)
                QCOMPARE(d.shown.at(i).proposed, proposed);
        }
    }

    void placements()
    {
        QCOMPARE(form->listFrame()->geometry(), QRect(275, 130, 585, 780));
        QCOMPARE(form->bottomBand()->geometry(), QRect(0, 900, 1920, 100));
        QCOMPARE(form->poemList()->geometry(), QRect(305, 170, 525, 695));
        QCOMPARE(form->playbackButtons()->geometry(), QRect(1010, 770, 450, 104));
        QCOMPARE(form->saveButton()->pos(), QPoint(1010, 650));
        QCOMPARE(form->loadButton()->pos(), QPoint(1240, 650));
        QCOMPARE(form->playlistFrame()->geometry(), QRect(1010, 130, 450, 490));
        QCOMPARE(form->addArrow()->pos(), QPoint(885, 310));
        QCOMPARE(form->removeArrow()->pos(), QPoint(885, 361));
        QCOMPARE(form->playlist()->geometry(), QRect(1040, 160, 390, 435));
        QCOMPARE(form->flower()->geometry(), QRect(-100, 591, 500, 489));
        QCOMPARE(form->flower2()->geometry(), QRect(1320, -100, 719, 709));
    }

    void showing()
    {
        QCOMPARE(form->poemList()->count(), 95);
        QCOMPARE(form->poemList()->selectedRow(), 0);
        QCOMPARE(form->playlist()->count(), 0);
        QVERIFY(player->url.startsWith(QStringLiteral("MP3/01 ")));
        QCOMPARE(player->calls.mid(0, 3),
                 QStringList({QStringLiteral("URL ") + player->url, "stop", "setMode loop 0"}));
        QCOMPARE(form->titleLabel()->text(), seasonTable(SeasonEntry::MagicBox).title);
    }

    void addAndRemove()
    {
        // The right arrow without a selection does nothing; with one it appends, again too.
        form->poemList()->setSelectedRow(-1);
        form->addToPlaylist();
        QVERIFY(playlist().isEmpty());
        add(3);
        add(3);
        add(10);
        add(20);
        QCOMPARE(playlist(), QStringList({entry(3), entry(3), entry(10), entry(20)}));
        QCOMPARE(form->playlist()->selectedRow(), -1);

        // Removing a middle item selects the one that took its place; the player keeps the
        // poem it had, and the buttons their state.
        form->playlist()->setSelectedRow(1);
        const QString loaded = player->url;
        player->report(MediaPlayer::State::Paused);
        form->removeFromPlaylist();
        QCOMPARE(playlist(), QStringList({entry(3), entry(10), entry(20)}));
        QCOMPARE(form->playlist()->selectedRow(), 1);
        QCOMPARE(player->url, loaded);
        QCOMPARE(form->playback()->activeButton(), Playback::ActiveButton::Pause);
        // Removing the last selects the new last.
        form->playlist()->setSelectedRow(2);
        form->removeFromPlaylist();
        QCOMPARE(form->playlist()->selectedRow(), 1);
        // Removing down to nothing selects the first poem and loads it.
        form->removeFromPlaylist();
        form->removeFromPlaylist();
        QVERIFY(playlist().isEmpty());
        QCOMPARE(form->poemList()->selectedRow(), 0);
        QVERIFY(player->url.startsWith(QStringLiteral("MP3/01 ")));
        // Nothing selected in the playlist: the left arrow does nothing.
        form->removeFromPlaylist();
        QCOMPARE(form->poemList()->selectedRow(), 0);
    }

    // Choosing in the playlist finds the poem ignoring letter case and resets the buttons;
    // choosing in the all-poems list keeps them.
    void choosing()
    {
        add(6);
        form->playlist()->item(0)->setText(entry(6).toUpper());
        form->playback()->toggleLoop();
        player->report(MediaPlayer::State::Playing);
        chooseInPlaylist(0);
        QCOMPARE(form->poemList()->selectedRow(), -1);
        QVERIFY(player->url.startsWith(QStringLiteral("MP3/07 ")));
        QCOMPARE(form->playlist()->toolTip(), entry(6).toUpper());
        QCOMPARE(form->playback()->activeButton(), Playback::ActiveButton::None);
        QVERIFY(!form->playback()->loop());

        form->playback()->toggleLoop();
        player->report(MediaPlayer::State::Paused);
        QListWidget *list = form->poemList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(form->playlist()->selectedRow(), -1);
        QVERIFY(player->url.startsWith(QStringLiteral("MP3/03 ")));
        QVERIFY(form->playback()->loop());
        QCOMPARE(form->playback()->activeButton(), Playback::ActiveButton::Pause);
        QCOMPARE(form->poemList()->toolTip(), entry(2));
    }

    // Whatever a hand does to either list, at most one list shows a selection and the item
    // highlighted is the one loaded; a slide loads where it began and where it ended only.
    void listGestures_data()
    {
        QTest::addColumn<int>("list"); // 1 all poems, 2 the playlist
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("start"); // −1: the other list has the selection
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("expected"); // −1: see the gesture
        // clang-format off
        QTest::addRow("poems: click") << 1 << "click" << 0 << 5 << 5;
        QTest::addRow("poems: slide down") << 1 << "slide" << 2 << 9 << 9;
        QTest::addRow("poems: slide up") << 1 << "slide" << 9 << 3 << 3;
        QTest::addRow("poems: slide past the lower edge") << 1 << "past lower edge" << 0 << -1 << -1;
        QTest::addRow("poems: right press") << 1 << "right" << 0 << 7 << 7;
        QTest::addRow("poems: Ctrl-click on the selected poem") << 1 << "ctrl-click" << 4 << 4 << 4;
        QTest::addRow("poems: Home") << 1 << "Home" << 20 << -1 << 0;
        QTest::addRow("poems: End") << 1 << "End" << 0 << -1 << 94;
        QTest::addRow("poems: typing a letter") << 1 << "letter" << 0 << 30 << -1;
        QTest::addRow("poems: right press after a playlist choice") << 1 << "right" << -1 << 3 << 3;
        QTest::addRow("poems: Down after a playlist choice") << 1 << "Down" << -1 << -1 << 0;
        QTest::addRow("playlist: click") << 2 << "click" << -1 << 3 << 3;
        QTest::addRow("playlist: slide down") << 2 << "slide" << -1 << 8 << 8;
        QTest::addRow("playlist: slide up") << 2 << "slide" << 8 << 1 << 1;
        QTest::addRow("playlist: right press") << 2 << "right" << -1 << 4 << 4;
        QTest::addRow("playlist: middle press") << 2 << "middle" << 2 << 6 << 6;
        QTest::addRow("playlist: Ctrl-click on the selected item") << 2 << "ctrl-click" << 2 << 2 << 2;
        QTest::addRow("playlist: Down with nothing selected") << 2 << "Down" << -1 << -1 << 0;
        QTest::addRow("playlist: Home") << 2 << "Home" << 5 << -1 << 0;
        QTest::addRow("playlist: End") << 2 << "End" << 2 << -1 << 11;
        QTest::addRow("playlist: typing a letter") << 2 << "letter" << 1 << 9 << -1;
        // clang-format on
    }

    void listGestures()
    {
        QFETCH(int, list);
        QFETCH(QString, gesture);
        QFETCH(int, start);
        QFETCH(int, target);
        for (int poem = 10; poem < 22; ++poem)
            add(poem * 3);
        host->window->activateWindow();
        ListBox *box = list == 1 ? form->poemList() : form->playlist();
        ListBox *other = list == 1 ? form->playlist() : form->poemList();
        // Where the gesture starts from, chosen by clicks.
        QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, rowCentre(other, 0));
        if (start >= 0)
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, rowCentre(box, start));
        box->setFocus();
        player->report(MediaPlayer::State::Paused);
        const qsizetype before = player->calls.size();
        const int shownLast = lastVisibleRow(box);
        int pressed = start;

        if (gesture == QLatin1String("click"))
            press(box, target, Qt::LeftButton);
        else if (gesture == QLatin1String("slide"))
            slide(box, pressed = start >= 0 ? start : 0, target);
        else if (gesture == QLatin1String("past lower edge"))
            slidePastEdge(box, pressed = shownLast, true, 5);
        else if (gesture == QLatin1String("right"))
            press(box, target, Qt::RightButton);
        else if (gesture == QLatin1String("middle"))
            press(box, target, Qt::MiddleButton);
        else if (gesture == QLatin1String("ctrl-click"))
            press(box, target, Qt::LeftButton, Qt::ControlModifier);
        else if (gesture == QLatin1String("letter")) {
            const QChar letter = box->item(target)->text().at(0);
            QTest::keyClick(box, letter.toLatin1());
            QCOMPARE(box->selectedRow(), rowForLetter(box, start, letter));
        } else {
            const Qt::Key key = gesture == QLatin1String("Down")   ? Qt::Key_Down
                                : gesture == QLatin1String("Home") ? Qt::Key_Home
                                : gesture == QLatin1String("End")  ? Qt::Key_End
                                                                   : Qt::Key_unknown;
            QTest::keyClick(box, key);
        }

        const int p = box->selectedRow();
        QFETCH(int, expected);
        if (gesture == QLatin1String("past lower edge"))
            QVERIFY2(p > shownLast, qPrintable(QString::number(p)));
        if (expected >= 0)
            QCOMPARE(p, expected);
        agree(box);
        QCOMPARE(other->selectedRow(), -1);
        // The playlist's click resets the buttons; the all-poems list's keeps them.
        QCOMPARE(form->playback()->activeButton(),
                 list == 1 ? Playback::ActiveButton::Pause : Playback::ActiveButton::None);
        const QStringList urls = pointedAt(before);
        QVERIFY(!urls.isEmpty());
        QCOMPARE(urls.last(), player->url);
        for (const QString &url : urls)
            QVERIFY2(url == player->url ||
                         (pressed >= 0 && url == recordingOf(box->item(pressed)->text())),
                     qPrintable(url));
    }

    // A double click on a poem of either list, or Enter on the chosen one, plays it; Enter in
    // the playlist while a poem of the other list is chosen plays nothing.
    void doubleClickOrEnterPlays_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("plays");
        QTest::addRow("double click in the playlist") << 2 << false << true;
        QTest::addRow("Enter in the playlist") << 2 << true << true;
        QTest::addRow("double click in the poems") << 1 << false << true;
        QTest::addRow("Enter in the poems") << 1 << true << true;
        QTest::addRow("Enter in the playlist with nothing chosen there") << 2 << true << false;
    }

    void doubleClickOrEnterPlays()
    {
        QFETCH(int, list);
        QFETCH(bool, enter);
        QFETCH(bool, plays);
        add(12);
        add(40);
        ListBox *box = list == 1 ? form->poemList() : form->playlist();
        host->window->activateWindow();
        box->setFocus();
        if (plays)
            press(box, 1, Qt::LeftButton);
        const qsizetype before = player->calls.size();
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
        else {
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, rowCentre(box, 1));
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, rowCentre(box, 1));
        }
        QCOMPARE(player->calls.mid(before),
                 plays ? QStringList{QStringLiteral("play")} : QStringList());
        QCOMPARE(form->playback()->activeButton(),
                 plays ? Playback::ActiveButton::Play : Playback::ActiveButton::None);
        if (plays) {
            agree(box);
            // The play button's look follows the player's report.
            player->report(MediaPlayer::State::Playing);
            QCOMPARE(form->playbackButtons()->button(PlaybackButtons::Button::Play)->fileName(),
                     QStringLiteral("image/play_hover.jpg"));
        }
    }

    // A playlist item is shown in the hint as it stands, also where it looks like markup.
    void hintOfAPlaylistItem()
    {
        dialogs->openAnswer = write(QStringLiteral("markup.txt"), "<b>Rain</b>\r\n");
        form->loadPlaylist();
        chooseInPlaylist(0);
        QCOMPARE(form->playlist()->toolTip(), QStringLiteral("<b>Rain</b>"));
        QLabel *tip = shownTip(form->playlist());
        QVERIFY(tip);
        QCOMPARE(shownText(tip), QStringLiteral("<b>Rain</b>"));
        QToolTip::hideText();
    }

    // An item that names no poem points the player at nothing; the rest of the click happens.
    void itemThatNamesNoPoem()
    {
        form->playlist()->addItem(QStringLiteral("Píseň, kterou nikdo nezná"));
        player->report(MediaPlayer::State::Playing);
        chooseInPlaylist(0);
        QCOMPARE(player->url, QString());
        QCOMPARE(form->playback()->activeButton(), Playback::ActiveButton::None);
        QCOMPARE(form->poemList()->selectedRow(), -1);
    }

    void playNeedsASelection()
    {
        form->poemList()->setSelectedRow(-1);
        player->calls.clear();
        form->playback()->play();
        QVERIFY(player->calls.isEmpty());
        QCOMPARE(form->playback()->activeButton(), Playback::ActiveButton::None);
    }

    void arrowPictures()
    {
        form->removeArrowEntered();
        QCOMPARE(form->removeArrow()->fileName(), QString()); // no playlist item selected
        form->addArrowEntered();
        QCOMPARE(form->addArrow()->fileName(), QStringLiteral("image/arrowRight_hover.png"));
        form->addArrowLeft();
        QCOMPARE(form->addArrow()->fileName(), QStringLiteral("image/arrowRight.png"));
    }

    void saveAndLoad()
    {
        // Nothing to save: no dialog.
        form->savePlaylist();
        QVERIFY(dialogs->proposed.isEmpty());

        add(0);
        add(94);
        add(40);
        dialogs->saveAnswer = files.filePath(QStringLiteral("mine.txt"));
        form->savePlaylist();
        QCOMPARE(dialogs->proposed, QStringList{QStringLiteral("playlist1.txt")});
        const QByteArray saved = readFile(dialogs->saveAnswer);
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(saved.count("\r\n"), 3);
        QVERIFY(saved.endsWith("\r\n"));
        // The next save proposes the name chosen last.
        form->savePlaylist();
        QCOMPARE(dialogs->proposed.last(), dialogs->saveAnswer);

        // Loading replaces the playlist and selects nothing; the poem stays loaded.
        form->poemList()->setSelectedRow(7);
        form->poemChosen();
        const QString loaded = player->url;
        form->playlist()->addItem(entry(1));
        dialogs->openAnswer = dialogs->saveAnswer;
        form->loadPlaylist();
        QCOMPARE(playlist(), QStringList({entry(0), entry(94), entry(40)}));
        QCOMPARE(form->playlist()->selectedRow(), -1);
        QCOMPARE(form->poemList()->selectedRow(), 7);
        QCOMPARE(player->url, loaded);

        // A cancelled dialog changes nothing.
        dialogs->openAnswer.clear();
        form->loadPlaylist();
        QCOMPARE(playlist().size(), 3);
    }

    // After a UTF-8 playlist was read, saving writes UTF-8 with its mark, across showings.
    void encodingRemembered()
    {
        const QString utf8 = write(QStringLiteral("utf8.txt"),
                                   "\xEF\xBB\xBF" + entry(1).toUtf8() + "\r\nŽirafa\r\n");
        dialogs->openAnswer = utf8;
        form->loadPlaylist();
        QCOMPARE(playlist(), QStringList({entry(1), QStringLiteral("Žirafa")}));
        form->goBack();
        host->open(form, SeasonEntry::MagicBox);
        QVERIFY(playlist().isEmpty());
        add(2);
        dialogs->saveAnswer = files.filePath(QStringLiteral("again.txt"));
        form->savePlaylist();
        QCOMPARE(readFile(dialogs->saveAnswer), "\xEF\xBB\xBF" + entry(2).toUtf8() + "\r\n");

        // A Windows-1250 file with Czech names: every character right; saved back in 1250.
        const QString ansi =
            write(QStringLiteral("cz.txt"), "P\xf8\xed\x9a"
                                            "ern\xec \x9elu\x9dou\xe8k\xfd k\xf9\xf2\r\n");
        dialogs->openAnswer = ansi;
        form->loadPlaylist();
        QCOMPARE(playlist(), QStringList{QStringLiteral("Příšerně žluťoučký kůň")});
        form->savePlaylist();
        QCOMPARE(readFile(dialogs->saveAnswer),
                 QByteArray("P\xf8\xed\x9a"
                            "ern\xec \x9elu\x9dou\xe8k\xfd k\xf9\xf2\r\n"));
    }

    // A playlist typed in an editor here from the book's own lines: UTF-8 without a mark, LF
    // line ends. Its items read right, play their recordings and are saved back as they came.
    void editorPlaylist()
    {
        dialogs->openAnswer =
            write(QStringLiteral("mine.txt"), (entry(2) + "\n" + entry(4) + "\n").toUtf8());
        form->loadPlaylist();
        QCOMPARE(playlist(), QStringList({entry(2), entry(4)}));
        chooseInPlaylist(1);
        QVERIFY(player->url.startsWith(QStringLiteral("MP3/05 ")));
        QVERIFY(QFileInfo::exists(
            QDir(sampleBook()).filePath(player->url))); // the recording of that very poem
        dialogs->saveAnswer = files.filePath(QStringLiteral("mine-again.txt"));
        form->savePlaylist();
        QCOMPARE(readFile(dialogs->saveAnswer), (entry(2) + "\r\n" + entry(4) + "\r\n").toUtf8());
    }

    // Showing again empties the playlist and selects the first poem; the buttons' state stays.
    void showAgain()
    {
        add(5);
        player->report(MediaPlayer::State::Paused);
        form->playback()->toggleLoop();
        form->goBack();
        QCOMPARE(player->calls.last(), QStringLiteral("close"));
        host->open(form, SeasonEntry::MagicBox);
        QVERIFY(playlist().isEmpty());
        QCOMPARE(form->poemList()->selectedRow(), 0);
        QCOMPARE(form->playback()->activeButton(), Playback::ActiveButton::Pause);
        QVERIFY(!form->playback()->loop());
    }

    // A save that fails leaves the earlier file whole and shows the error.
    void failedSave()
    {
        ErrorRecorder errors;
        add(4);
        const QString target = files.filePath(QStringLiteral("blocked"));
        QDir().mkpath(target); // a folder where the file should go cannot be replaced by it
        dialogs->saveAnswer = target;
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("blocked")));
        QVERIFY(QFileInfo(target).isDir());
    }

    // A playlist is never saved over a file of the book: the catalogue, whatever its letter case
    // or the way to it, or any other file the book reads. The error names the file as the book
    // has it, and nothing on disk changes; a new playlist in the book's folder is saved.
    void bookFilesAreRefused_data()
    {
        QTest::addColumn<QString>("answer");  // below the book; "link/" leads to it
        QTest::addColumn<QString>("refused"); // as the error names it; empty: saved
        // clang-format off
        QTest::addRow("the catalogue") << "MP3/list.txt" << "MP3/list.txt";
        QTest::addRow("the catalogue in capitals") << "MP3/LIST.TXT" << "MP3/LIST.TXT";
        QTest::addRow("the catalogue through a link to the book") << "link/MP3/list.txt" << "MP3/list.txt";
        QTest::addRow("a thumbnail") << "coloringbook/preview/01#1.png" << "coloringbook/preview/01#1.png";
        QTest::addRow("a new playlist in the book's folder") << "playlist1.txt" << "";
        // clang-format on
    }
    void bookFilesAreRefused()
    {
        QFETCH(QString, answer);
        QFETCH(QString, refused);
#ifdef Q_OS_WIN
        if (answer.startsWith(QStringLiteral("link/")))
            QSKIP("a link made on Windows is a shortcut, which the file system does not follow");
#endif
        // A book of its own, to be spoilt if the save went through.
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("book"));
        QVERIFY(writeFile(book + QStringLiteral("/MP3/list.txt"),
                          readFile(sampleBook() + QStringLiteral("/MP3/list.txt"))));
        writePicture(book + QStringLiteral("/coloringbook/preview/01#1.png"), {150, 106});
        QVERIFY(QFile::link(book, dir.filePath(QStringLiteral("link"))));
        const auto tree = [&] {
            QStringList files;
            for (QDirIterator it(book, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QString file = it.next();
                files << file + QLatin1Char(' ') + readFile(file).toHex();
            }
            files.sort();
            return files;
        };
        const QStringList before = tree();

        // A magic box on that book, with a playlist of one poem.
        ScreenHost own(QSize(1920, 1000), book);
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs *d = fake.get();
        auto *box =
            new MagicBox(own.book, own.navigator, own.art, new RecordingPlayer, std::move(fake));
        box->setParent(own.window.get());
        box->playlist()->addItem(entry(4));

        ErrorRecorder errors;
        d->saveAnswer =
            answer.startsWith(QStringLiteral("link/")) ? dir.filePath(answer) : book + '/' + answer;
        asHandler([box] { box->savePlaylist(); });
        if (refused.isEmpty()) {
            QVERIFY(errors.messages.isEmpty());
            QCOMPARE(PlaylistFile::load(d->saveAnswer).items, QStringList{entry(4)});
            return;
        }
        QCOMPARE(
            errors.messages,
            QStringList(
                QStringLiteral("Playlist nelze uložit do „%1“: je to soubor knihy.").arg(refused)));
        QCOMPARE(tree(), before);
        // The next save proposes the name proposed before, not the refused one.
        asHandler([box] { box->savePlaylist(); });
        QCOMPARE(d->proposed.last(), QStringLiteral("playlist1.txt"));
    }

    // The real dialog refuses a file of the book itself: the error is shown, the dialog opens
    // again, and the file chosen then is saved.
    void dialogRefusesABookFile()
    {
        QTemporaryDir dir;
        const QString catalogue = dir.filePath(QStringLiteral("MP3/list.txt"));
        QVERIFY(writeFile(catalogue, "Rain / Dážď / Déšť / 4\r\n"));
        ScreenHost own(QSize(1920, 1000), dir.path());
        auto answered = std::make_unique<AnsweredDialogs>();
        AnsweredDialogs *d = answered.get();
        auto *box = new MagicBox(own.book, own.navigator, own.art, new RecordingPlayer,
                                 std::move(answered));
        box->setParent(own.window.get());
        box->playlist()->addItem(QStringLiteral("Rain"));
        d->answers = {catalogue, dir.filePath(QStringLiteral("mine.txt"))};
        ErrorRecorder errors;
        asHandler([box] { box->savePlaylist(); });
        QCOMPARE(errors.messages,
                 QStringList(QStringLiteral(
                     "Playlist nelze uložit do „MP3/list.txt“: je to soubor knihy.")));
        QCOMPARE(d->shown.size(), 2);
        QCOMPARE(readFile(catalogue), "Rain / Dážď / Déšť / 4\r\n");
        QCOMPARE(readFile(dir.filePath(QStringLiteral("mine.txt"))), "Rain\r\n");

        // Refused, then cancelled: the next dialog starts where the last file was saved.
        d->answers = {catalogue};
        asHandler([box] { box->savePlaylist(); });
        QCOMPARE(errors.messages.size(), 2);
        QCOMPARE(d->shown.size(), 4);
        QCOMPARE(readFile(catalogue), "Rain / Dážď / Déšť / 4\r\n");
        QCOMPARE(QDir(d->folder()).absolutePath(), QDir(dir.path()).absolutePath());
    }

    void brokenPlaylistFileIsRefused()
    {
        ErrorRecorder errors;
        add(4);
        dialogs->openAnswer = write(QStringLiteral("broken.txt"), "\xEF\xBB\xBF"
                                                                  "ab\xff\xfe\r\n");
        QTest::mouseClick(form->loadButton(), Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("broken.txt")));
        QCOMPARE(playlist(), QStringList{entry(4)});
    }
};

PIMPOLY_GUI_TEST_MAIN(TestMagicBox)
#include "tst_magicbox.moc"
