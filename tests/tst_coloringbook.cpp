#include "platform/Colour.h"
#include "ProgramWindows.h"
#include "ScreenHost.h"
#include "TestSupport.h"

#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/ScreenMetrics.h"
#include "rules/Layout.h"
#include "rules/PageName.h"
#include "screens/ColoringBook.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// Records what would have gone to the printer.
struct RecordingPrinter : PagePrinter
{
    QList<QImage> pages;
    QStringList titles;
    void printPage(const QImage &page, const QString &title) override
    {
        pages << page;
        titles << title;
    }
};
} // namespace

// The colouring book's grid, preview, wheel and print button, on small page folders.
class TestColoringBook : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tree;
    std::unique_ptr<ScreenHost> host;
    ColoringBook *form = nullptr;
    RecordingPrinter *printer = nullptr;

    void addPage(const QString &name, QColor colour = Qt::white)
    {
        writePicture(tree->filePath(QStringLiteral("coloringbook/preview/") + name), {150, 106},
                     colour);
        writePicture(tree->filePath(QStringLiteral("coloringbook/") + name), {1035, 750}, colour);
    }
    void open() { host->open(form, SeasonEntry::ColoringBook); }
    void leave() { form->goBack(); }
    QStringList labels() const
    {
        QStringList out;
        for (Thumbnail *t : form->thumbnails())
            out << (t->pageLabel()->isHidden() ? QStringLiteral("(none)") : t->pageLabel()->text());
        return out;
    }

private Q_SLOTS:
    void init()
    {
        tree = std::make_unique<QTemporaryDir>();
        addPage(QStringLiteral("01#1.png"), Qt::red);
        addPage(QStringLiteral("02#2-3.png"), Qt::green);
        addPage(QStringLiteral("03#4.png"), Qt::blue);
        host = std::make_unique<ScreenHost>(
            QSize(ScreenMetrics::width(), ScreenMetrics::height() - 80), tree->path());
        auto fake = std::make_unique<RecordingPrinter>();
        printer = fake.get();
        form = new ColoringBook(host->book, host->navigator, host->art, std::move(fake));
        form->setParent(host->window.get());
    }
    void cleanup() { host.reset(); }

    void gridAndPlacements()
    {
        open();
        const int sw = ScreenMetrics::width();
        const QRect frame = form->listFrame()->geometry();
        QCOMPARE(frame.left(), sw / 2 - frame.width() - 50);
        QCOMPARE(form->grid()->geometry(), QRect(frame.left() + 30, frame.top() + 40,
                                                 frame.width() - 60, frame.height() - 85));
        QCOMPARE(form->previewFrame()->geometry(),
                 QRect(sw / 2 + 50, frame.top(), frame.width(), frame.height() / 2));
        QCOMPARE(labels(), QStringList({"strana 1", "strana 2-3", "strana 4"}));
        const int columns = Layout::thumbColumns(form->grid()->width());
        QCOMPARE(columns, sw >= 1920 ? 3 : 2);
        for (int n = 1; n <= 3; ++n) {
            Thumbnail *t = form->thumbnails()[n - 1];
            QCOMPARE(t->number(), n);
            QCOMPARE(t->geometry(), QRect(Layout::thumbCell(n, columns), QSize(150, 137)));
            QCOMPARE(t->pageLabel()->y() + t->pageLabel()->height() - 2 <= 137 + 2, true);
            // The label's own font is regular, though the grid's font is bold.
            QCOMPARE(t->pageLabel()->font().family(), QStringLiteral("Crimson Text"));
            QCOMPARE(t->pageLabel()->font().pointSize(), 12);
            QVERIFY(!t->pageLabel()->font().bold());
            QVERIFY(!t->pageLabel()->font().italic());
            QVERIFY(form->grid()->font().bold());
            QCOMPARE(t->palette().color(QPalette::Window), toQColor(0xB2B2B2));
        }
        QVERIFY(form->printButton()->isHidden());
    }

    // A page's picture is drawn at its own size from the thumbnail's top-left corner; one larger
    // than its 150 x 106 place, as made for screens at twice the scale, is drawn whole, smaller
    // to fit, and read at that size: in sight before the first paint and out of sight after it.
    void thumbnailPictureFits_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("drawn");
        QTest::addRow("its place") << QSize(150, 106) << QSize(150, 106);
        QTest::addRow("smaller") << QSize(100, 80) << QSize(100, 80);
        QTest::addRow("twice its place") << QSize(300, 212) << QSize(150, 106);
        QTest::addRow("twice, narrower") << QSize(292, 212) << QSize(146, 106);
        QTest::addRow("wider") << QSize(450, 106) << QSize(150, 35);
    }
    void thumbnailPictureFits()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, drawn);
        // Red on the left, blue on the right: a picture cut at its place shows no blue.
        QImage halves(stored, QImage::Format_RGB32);
        halves.fill(Qt::blue);
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width() / 2; ++x)
                halves.setPixel(x, y, qRgb(255, 0, 0));
        const QStringList names =
            QStringList{"01#1.png", "02#2-3.png", "03#4.png"} + numberedPages(4, 40, 1);
        for (const QString &name : names) {
            addPage(name);
            QVERIFY(halves.save(tree->filePath(QStringLiteral("coloringbook/preview/") + name)));
        }
        open();
        QCoreApplication::processEvents();
        for (Thumbnail *t : {form->thumbnails().first(), form->thumbnails().last()}) {
            Picture *picture = t->pagePicture();
            QCOMPARE(picture->drawRect(), QRect(QPoint(0, 0), drawn));
            QCOMPARE(picture->picture().size(), drawn);
            const QImage shown = picture->grab().toImage();
            QCOMPARE(shown.pixelColor(1, drawn.height() / 2), QColor(Qt::red));
            QCOMPARE(shown.pixelColor(drawn.width() - 2, drawn.height() / 2), QColor(Qt::blue));
        }
    }

    // A click on the border, the picture or the label of a thumbnail chooses the same page.
    void clickAnyPart_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addRow("picture") << QPoint(75, 50);
        QTest::addRow("grey border") << QPoint(3, 110);
        QTest::addRow("label") << QPoint(75, 128);
    }
    void clickAnyPart()
    {
        QFETCH(QPoint, at);
        open();
        Thumbnail *second = form->thumbnails()[1];
        QTest::mouseClick(second, Qt::LeftButton, {}, at);
        QCOMPARE(form->previewFile(), QStringLiteral("02#2-3.png"));
        QCOMPARE(form->preview()->fileName(), QStringLiteral("coloringbook/02#2-3.png"));
        QVERIFY(form->printButton()->isVisible());
        QCOMPARE(form->printButton()->pos(), QPoint(form->preview()->geometry().right() + 1 - 70,
                                                    form->preview()->geometry().bottom() + 1 - 20));
    }

    // A page can be chosen with the keyboard too.
    void keyboard()
    {
        open();
        Thumbnail *third = form->thumbnails()[2];
        QVERIFY(third->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(third);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("strana 4"));
        // Space and Enter act on a thumbnail the keyboard moved to.
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        third->clearFocus();
        third->setFocus(Qt::TabFocusReason);
        QTest::keyClick(third, Qt::Key_Space);
        QCOMPARE(form->previewFile(), QStringLiteral("03#4.png"));
        QTest::keyClick(third, Qt::Key_Left);                     // to the second
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // to the first
        QCOMPARE(QApplication::focusWidget(), form->thumbnails()[0]);
        QTest::keyClick(form->thumbnails()[0], Qt::Key_Return);
        QCOMPARE(form->previewFile(), QStringLiteral("01#1.png"));
    }

    void hover()
    {
        open();
        Thumbnail *first = form->thumbnails()[0];
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(first, &enter);
        QCOMPARE(first->palette().color(QPalette::Window), toQColor(0xFE9933));
        QCOMPARE(form->thumbnails()[1]->palette().color(QPalette::Window), toQColor(0xB2B2B2));
        QEvent leaveEvent(QEvent::Leave);
        QApplication::sendEvent(first, &leaveEvent);
        QCOMPARE(first->palette().color(QPalette::Window), toQColor(0xB2B2B2));
    }

    // Every file gets its thumbnail, and leaving and coming back lists the folder anew. The
    // panels of earlier showings are used again: showing after showing makes no new controls.
    void manyPagesAndReshowing()
    {
        for (const QString &name : numberedPages(4, 40, 1))
            addPage(name);
        open();
        QCOMPARE(form->thumbnails().size(), 40);
        QCOMPARE(labels().last(), QStringLiteral("strana 41"));
        // Pictures out of sight are read just after the first paint.
        QCoreApplication::processEvents();
        for (Thumbnail *t : form->thumbnails())
            QCOMPARE(t->pagePicture()->picture().size(), QSize(150, 106));
        leave();
        QVERIFY(form->printButton()->isHidden());
        addPage(QStringLiteral("41#50.png"));
        open();
        QCOMPARE(form->thumbnails().size(), 41);
        QCOMPARE(labels().last(), QStringLiteral("strana 50"));
        const qsizetype children = form->findChildren<QObject *>().size();
        leave();
        QFile::remove(tree->filePath(QStringLiteral("coloringbook/preview/41#50.png")));
        open();
        QCOMPARE(form->thumbnails().size(), 40);
        QCOMPARE(form->findChildren<QObject *>().size(), children);
        int shown = 0;
        for (Thumbnail *t : form->findChildren<Thumbnail *>())
            shown += t->isVisible();
        QCOMPARE(shown, 40);
        leave();
        open();
        QCOMPARE(form->findChildren<QObject *>().size(), children);
    }

    // A picture out of sight that cannot be read ends the grid as one in sight does, once the
    // pictures out of sight have been read: the first unreadable picture ends it, with one
    // message, however far the grid was scrolled.
    void unreadableOutOfSight_data()
    {
        QTest::addColumn<bool>("scrolled");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<bool>("leaveAtOnce");
        QTest::addColumn<int>("endsAt");
        // clang-format off
        QTest::addRow("below the edge") << false << QStringList{"24#24.png"} << false << 24;
        QTest::addRow("left before it is read") << false << QStringList{"24#24.png"} << true << 0;
        QTest::addRow("scrolled: one above the edge and one in sight") << true << QStringList{"02#2-3.png", "29#29.png"} << false << 2;
        // clang-format on
    }
    void unreadableOutOfSight()
    {
        QFETCH(bool, scrolled);
        QFETCH(QStringList, broken);
        QFETCH(bool, leaveAtOnce);
        QFETCH(int, endsAt);
        for (const QString &name : numberedPages(4, 30))
            addPage(name);
        if (scrolled) {
            open();
            form->grid()->verticalScrollBar()->setValue(
                form->grid()->verticalScrollBar()->maximum());
            leave();
        }
        for (const QString &name : broken)
            QVERIFY(writeJunk(tree->filePath(QStringLiteral("coloringbook/preview/") + name)));
        ErrorRecorder errors;
        open();
        if (leaveAtOnce)
            leave();
        QCoreApplication::processEvents();
        if (endsAt == 0) {
            QVERIFY(errors.messages.isEmpty());
            return;
        }
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(broken.first()));
        QCOMPARE(form->thumbnails().size(), endsAt);
        QCOMPARE(labels().last(), QStringLiteral("(none)"));
        QVERIFY(form->thumbnails().last()->pagePicture()->picture().isNull());
        int shown = 0;
        for (Thumbnail *t : form->findChildren<Thumbnail *>())
            shown += t->isVisible();
        QCOMPARE(shown, endsAt);
        QCOMPARE(form->grid()->widget()->size(),
                 Layout::thumbGridSize(endsAt, Layout::thumbColumns(form->grid()->width())));
    }

    // A panel used again shows nothing of its last showing: not its picture, label or colour.
    void reusedPanelStartsAfresh()
    {
        open();
        Thumbnail *third = form->thumbnails()[2];
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(third, &enter);
        leave();
        QVERIFY(writeJunk(tree->filePath(QStringLiteral("coloringbook/preview/03#4.png"))));
        ErrorRecorder errors;
        open();
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(form->thumbnails().size(), 3);
        QCOMPARE(form->thumbnails()[2], third);
        QCOMPARE(labels(), QStringList({"strana 1", "strana 2-3", "(none)"}));
        QVERIFY(third->pagePicture()->picture().isNull());
        QCOMPARE(third->palette().color(QPalette::Window), toQColor(0xB2B2B2));
        QCOMPARE(third->number(), 3);
    }

    // Files that desktops leave behind are not pages: a tree made on Windows or a Mac shows
    // its pages without a word, at every showing and click.
    void hiddenFilesAndFoldersSkipped()
    {
        for (const char *added : {".DS_Store", "._01#1.png", "Thumbs.db", "desktop.ini"})
            QVERIFY(writeJunk(
                tree->filePath(QStringLiteral("coloringbook/preview/") + QLatin1String(added))));
        QDir().mkpath(tree->filePath(QStringLiteral("coloringbook/preview/old")));
        ErrorRecorder errors;
        open();
        QCOMPARE(form->thumbnails().size(), 3);
        QTest::mouseClick(form->thumbnails()[2], Qt::LeftButton);
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(form->previewFile(), QStringLiteral("03#4.png"));
    }

    // A file the loader cannot read ends the grid there, with the error shown.
    void unreadablePreview()
    {
        QVERIFY(writeJunk(tree->filePath(QStringLiteral("coloringbook/preview/02#x.txt"))));
        ErrorRecorder errors;
        open();
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("02#x.txt")));
        QCOMPARE(labels(), QStringList({"strana 1", "strana 2-3", "(none)"}));
        QVERIFY(form->isVisible());
    }

    // A thumbnail whose name starts with no page number is shown; a click on it names it in
    // the error, and the other thumbnails open their pages without a word.
    void clickWithBadName()
    {
        addPage(QStringLiteral("x1#9.png"));
        ErrorRecorder errors;
        open();
        QCOMPARE(form->thumbnails().size(), 4);
        QVERIFY(errors.messages.isEmpty());
        QTest::mouseClick(form->thumbnails()[3], Qt::LeftButton);
        QCOMPARE(errors.messages,
                 QStringList(QStringLiteral(
                     "Název omalovánky „x1#9.png“ nezačíná dvoumístným číslem stránky.")));
        QVERIFY(form->printButton()->isVisible());
        QCOMPARE(form->previewFile(), QString());
        QTest::mouseClick(form->thumbnails()[0], Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(form->previewFile(), QStringLiteral("01#1.png"));
    }

    // A thumbnail missing from the folder leaves a gap in the page numbers, not a shift: the
    // others fill the grid's cells in order, and each previews and prints the page its own name
    // and label say.
    void missingThumbnail_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addRow("the first") << "01#1.png";
        QTest::addRow("one in the middle") << "02#2-3.png";
    }
    void missingThumbnail()
    {
        QFETCH(QString, missing);
        addPage(QStringLiteral("04#5.png"), Qt::yellow);
        const QHash<QString, QColor> colours = {{"01#1.png", Qt::red},
                                                {"02#2-3.png", Qt::green},
                                                {"03#4.png", Qt::blue},
                                                {"04#5.png", Qt::yellow}};
        QStringList shown = {"01#1.png", "02#2-3.png", "03#4.png", "04#5.png"};
        shown.removeOne(missing);
        QVERIFY(QFile::remove(tree->filePath(QStringLiteral("coloringbook/preview/") + missing)));
        ErrorRecorder errors;
        open();
        QCOMPARE(form->thumbnails().size(), 3);
        const int columns = Layout::thumbColumns(form->grid()->width());
        for (int n = 1; n <= 3; ++n) {
            Thumbnail *t = form->thumbnails()[n - 1];
            QCOMPARE(t->pos(), Layout::thumbCell(n, columns));
            QCOMPARE(t->pageLabel()->text(),
                     QStringLiteral("strana ") + PageName::label(shown[n - 1]));
            QTest::mouseClick(t, Qt::LeftButton);
            QCOMPARE(form->previewFile(), shown[n - 1]);
            QCOMPARE(form->preview()->fileName(), QStringLiteral("coloringbook/") + shown[n - 1]);
            QTest::mouseClick(form->printButton(), Qt::LeftButton);
            QCOMPARE(printer->pages.size(), n);
            QCOMPARE(printer->pages.last().pixelColor(10, 10), colours.value(shown[n - 1]));
        }
        QVERIFY(errors.messages.isEmpty());
    }

    void noPreviewFolder()
    {
        QDir(tree->filePath(QStringLiteral("coloringbook"))).removeRecursively();
        ErrorRecorder errors;
        open();
        QVERIFY(errors.messages.isEmpty());
        QVERIFY(form->thumbnails().isEmpty());
    }

    // The wheel scrolls the grid by the system's lines of 8 pixels for each whole notch, only
    // over the grid; a touchpad's small turns add up to notches.
    void wheel()
    {
        for (const QString &name : numberedPages(4, 30))
            addPage(name);
        open();
        QScrollBar *bar = form->grid()->verticalScrollBar();
        QVERIFY(bar->maximum() > 100);
        QWidget *viewport = form->grid()->viewport();
        const QPoint inside = viewport->mapToGlobal(QPoint(20, 20));
        QVERIFY(form->scrollGrid(-120, inside));
        QCOMPARE(bar->value(), 8 * QApplication::wheelScrollLines());
        for (int i = 0; i < 7; ++i)
            QVERIFY(form->scrollGrid(-15, inside));
        QCOMPARE(bar->value(), 8 * QApplication::wheelScrollLines());
        QVERIFY(form->scrollGrid(-15, inside));
        QCOMPARE(bar->value(), 16 * QApplication::wheelScrollLines());
        QVERIFY(form->scrollGrid(120, inside));
        QCOMPARE(bar->value(), 8 * QApplication::wheelScrollLines());
        const QPoint overPreview = form->preview()->mapToGlobal(QPoint(10, 10));
        QVERIFY(!form->scrollGrid(-120, overPreview));
        QCOMPARE(bar->value(), 8 * QApplication::wheelScrollLines());

        // A real wheel event over a thumbnail reaches the same handler.
        QWheelEvent turn(QPointF(20, 20), inside, QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &turn);
        QCOMPARE(bar->value(), 16 * QApplication::wheelScrollLines());
        // A touchpad that reports pixels only: a notch's worth of them, in three moves.
        const int notch = 8 * QApplication::wheelScrollLines();
        for (int part : {notch / 3, notch / 3, notch - 2 * (notch / 3)}) {
            QWheelEvent glide(QPointF(20, 20), inside, QPoint(0, -part), QPoint(), Qt::NoButton,
                              Qt::NoModifier, Qt::ScrollUpdate, false);
            QApplication::sendEvent(viewport, &glide);
        }
        QCOMPARE(bar->value(), 24 * QApplication::wheelScrollLines());
    }

    void leavingResets()
    {
        open();
        QTest::mouseClick(form->thumbnails()[0], Qt::LeftButton);
        QVERIFY(!form->preview()->picture().isNull());
        leave();
        QVERIFY(form->printButton()->isHidden());
        QVERIFY(form->preview()->picture().isNull());
        QVERIFY(form->previewFile().isEmpty());
        for (Thumbnail *t : form->thumbnails())
            QVERIFY(t->isHidden());
    }

    void printing()
    {
        open();
        QTest::mouseClick(form->thumbnails()[2], Qt::LeftButton);
        QTest::mouseClick(form->printButton(), Qt::LeftButton);
        QTest::mouseClick(form->printButton(), Qt::LeftButton);
        QCOMPARE(printer->titles, QStringList(2, QStringLiteral("Pimpoly - omalovánka")));
        QCOMPARE(printer->pages.first().size(), QSize(1035, 750));
        QCOMPARE(printer->pages.first().pixelColor(10, 10), QColor(Qt::blue));
    }

    // The whole program on the sample book, with or without a sound output: the colouring book,
    // which needs no sound, works as ever and reports nothing.
    void needsNoSound()
    {
        QVERIFY2(haveSampleBook(), "the sample book is missing");
        ErrorRecorder errors;
        Program program(sampleBook());
        QVERIFY(showWindowsOf(program));
        QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
        QVERIFY(coloringBook->isVisible());
        QVERIFY(coloringBook->thumbnails().size() >= 14);
        QTest::mouseClick(coloringBook->thumbnails()[1], Qt::LeftButton);
        QCOMPARE(coloringBook->preview()->fileName(),
                 QStringLiteral("coloringbook/") + coloringBook->previewFile());
        QVERIFY(coloringBook->printButton()->isVisible());
        QCoreApplication::processEvents();
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
    }

    // A thumbnail whose page is missing: the print button shows, printing reports the error.
    void printWithoutPage()
    {
        QFile::remove(tree->filePath(QStringLiteral("coloringbook/01#1.png")));
        ErrorRecorder errors;
        open();
        QTest::mouseClick(form->thumbnails()[0], Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(form->previewFile().isEmpty());
        QTest::mouseClick(form->printButton(), Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 2);
        QVERIFY(printer->pages.isEmpty());
    }
};

PIMPOLY_GUI_TEST_MAIN(TestColoringBook)
#include "tst_coloringbook.moc"
