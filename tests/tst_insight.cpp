#include "ProgramWindows.h"
#include "TestSupport.h"

#include "frame/PlaybackButtons.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/ScreenMetrics.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QTranslator>

// Every text and every control of every screen in sight, in the real program with the real
// fonts, on this screen size, in a window whose client area is lower than the screen by a
// title bar and a menu, by a taskbar as well, and by the most a desktop takes: no text or
// control covers another, and each lies whole in its band or between the bands.
Q_DECLARE_METATYPE(Language)

class TestInSight : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<Program> program;

    // What is read or clicked on a screen, in its client panel's coordinates: the glyphs of its
    // texts, its buttons and its lists. What lies in a list or scroll box scrolls with it and
    // counts as the box.
    struct Seen
    {
        QString name;
        QRect rect;
        bool inTopBand;
    };
    static QList<Seen> seenOn(ContentScreen *screen)
    {
        QList<Seen> seen;
        QWidget *panel = screen->clientPanel();
        const auto add = [&](QWidget *w, QRect local) {
            seen.append({w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName(),
                         QRect(w->mapTo(panel, local.topLeft()), local.size()),
                         screen->topBand()->isAncestorOf(w)});
        };
        const QList<QWidget *> all = panel->findChildren<QWidget *>();
        for (QWidget *w : all) {
            if (!w->isVisibleTo(panel))
                continue;
            bool scrolls = false;
            for (QWidget *up = w->parentWidget(); up != panel; up = up->parentWidget())
                scrolls = scrolls || qobject_cast<QAbstractScrollArea *>(up);
            if (scrolls)
                continue;
            if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
                add(w, textInkRect(label));
            else if (qobject_cast<PictureButton *>(w))
                add(w, w->rect());
            else if (qobject_cast<QAbstractScrollArea *>(w))
                add(w, w->rect());
        }
        return seen;
    }
    // The screen in a client area `lower` pixels lower than the screen, as a maximised window
    // has it under a taskbar, and as painted: each paint places the screen's controls.
    static void verifyInSight(ContentScreen *screen, int lower)
    {
        const QSize client(ScreenMetrics::width(), ScreenMetrics::height() - lower);
        screen->resize(client);
        QTRY_COMPARE(screen->clientPanel()->size(), client);
        screen->repaint();
        const QRect top = screen->topBand()->geometry();
        const QRect between(0, top.bottom() + 1, screen->clientPanel()->width(),
                            screen->bottomBand()->y() - top.bottom() - 1);
        const QList<Seen> seen = seenOn(screen);
        QVERIFY(seen.size() > 3);
        for (qsizetype i = 0; i < seen.size(); ++i) {
            const Seen &a = seen[i];
            QVERIFY2((a.inTopBand ? top : between).contains(a.rect),
                     qPrintable(a.name + QStringLiteral(" is cut: ") + toString(a.rect) +
                                QStringLiteral(" outside ") +
                                toString(a.inTopBand ? top : between)));
            for (qsizetype j = i + 1; j < seen.size(); ++j)
                QVERIFY2(!a.rect.intersects(seen[j].rect),
                         qPrintable(a.name + QStringLiteral(" and ") + seen[j].name +
                                    QStringLiteral(" overlap")));
        }
    }
    static QString toString(QRect r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    void open(const char *tile)
    {
        QTest::mouseClick(menu->findChild<Picture *>(QLatin1String(tile)), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveSampleBook(), "the sample book is missing"); }
    void cleanup() { program.reset(); }

    void everyScreen_data()
    {
        QTest::addColumn<int>("lower"); // the client area is this much lower than the screen
        QTest::addColumn<Language>("language");
        QTest::addRow("title bar and menu") << 40 << Language::Czech;
        QTest::addRow("a 48-pixel taskbar too") << 88 << Language::Czech;
        QTest::addRow("a 48-pixel taskbar too, in Slovak") << 88 << Language::Slovak;
        QTest::addRow("the lowest") << 110 << Language::Czech;
    }
    void everyScreen()
    {
        QFETCH(int, lower);
        QFETCH(Language, language);
        QTranslator words; // leaves the application when it goes
        QVERIFY(words.load(QStringLiteral(":/i18n/pimpoly_%1.qm").arg(languageCode(language))));
        QCoreApplication::installTranslator(&words);
        program = std::make_unique<Program>(sampleBook(), language);
        QVERIFY(showWindowsOf(*program));

        // The picture menu: the title's glyphs and every tile whole, the title clear of them.
        const QSize client(ScreenMetrics::width(), ScreenMetrics::height() - lower);
        menu->resize(client);
        QTRY_COMPARE(menu->size(), client);
        const QRect title(menu->titleLabel()->mapTo(menu, QPoint(0, 0)) +
                              textInkRect(menu->titleLabel()).topLeft(),
                          textInkRect(menu->titleLabel()).size());
        QVERIFY2(menu->rect().contains(title), qPrintable(toString(title)));
        for (Picture *tile : menu->findChildren<Picture *>()) {
            const QRect r(tile->mapTo(menu, QPoint(0, 0)), tile->size());
            QVERIFY2(menu->rect().contains(r), qPrintable(tile->objectName() + toString(r)));
            QVERIFY(!r.intersects(title));
        }

        // Every poem of the year with its names and page, in the season player.
        open("imgYear");
        QTRY_VERIFY(seasonPlayer->isVisible());
        ListBox *list = seasonPlayer->poemList();
        for (int row = 0; row < list->count(); ++row) {
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            QCOMPARE(list->selectedRow(), row);
            QTest::qWait(0);
            verifyInSight(seasonPlayer, lower);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at poem %1").arg(row + 1)));
        }
        seasonPlayer->goBack();

        open("ImgMagicBox");
        QTRY_VERIFY(magicBox->isVisible());
        verifyInSight(magicBox, lower);
        magicBox->goBack();

        open("ImgColoringBook");
        QTRY_VERIFY(coloringBook->isVisible());
        auto *first = coloringBook->findChild<Thumbnail *>();
        QVERIFY(first);
        QTest::mouseClick(first, Qt::LeftButton);
        verifyInSight(coloringBook, lower);
    }
};

QTEST_MAIN(TestInSight)
#include "tst_insight.moc"
