#include "ListGestures.h"
#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/ScrollBar.h"

#include <QListWidget>
#include <QToolTip>

using namespace ListGestures;

// The list box draws its items' texts, and its scroll bar its look, from copies kept between
// paints; what they draw is what the style draws for plain ones with the same settings.
class TestListBox : public QObject
{
    Q_OBJECT

    static QImage drawn(QListWidget &list, const QStringList &items, int selected)
    {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(12);
        font.setBold(true);
        list.setFont(font);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
        list.setPalette(palette);
        list.setFrameShape(QFrame::NoFrame);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setTextElideMode(Qt::ElideRight);
        list.setUniformItemSizes(true);
        list.resize(260, 120);
        // Each list is shown in a window of its own: neither takes the keyboard focus, so that
        // both draw their current item alike.
        list.setFocusPolicy(Qt::NoFocus);
        list.addItems(items);
        list.setCurrentRow(selected);
        list.show();
        if (!QTest::qWaitForWindowExposed(&list))
            return {};
        return list.grab().toImage();
    }

    // A shown list of 60 items, about ten of them in sight, whose texts begin with varied
    // letters; every userSelected() is recorded with the row selected when it came.
    struct Fixture
    {
        ListBox list;
        QList<int> clicks;
        QList<int> doubleClicks;

        Fixture()
        {
            for (int i = 0; i < 60; ++i)
                list.addItem(QStringLiteral("%1 rhyme %2").arg(QChar(u'a' + (i * 7) % 26)).arg(i));
            list.resize(260, 10 * list.sizeHintForRow(0) + 5);
            QObject::connect(&list, &ListBox::userSelected,
                             [this] { clicks << list.selectedRow(); });
            QObject::connect(&list, &ListBox::userActivated,
                             [this] { doubleClicks << list.selectedRow(); });
            list.show();
            list.activateWindow();
            list.setFocus();
        }
    };

private Q_SLOTS:
    void looksAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        const QStringList rhymes{QStringLiteral("Ladybird / Lienka / Beruška"),
                                 QStringLiteral("Hickety, Pickety, My Black Hen / Hipi-kipi, "
                                                "moja čierna sliepočka / Slepička"),
                                 QString(), QStringLiteral("Příšerně žluťoučký kůň")};
        QTest::newRow("first selected") << rhymes << 0;
        QTest::newRow("long text selected") << rhymes << 1;
        QTest::newRow("nothing selected") << rhymes << -1;
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("Rhyme %1 / Riekanka %1 / Říkanka %1").arg(i);
        QTest::newRow("with a scroll bar") << many << 3;
    }

    void looksAsTheStyleDrawsIt()
    {
#ifdef Q_OS_WIN
        QSKIP("Qt's offscreen platform finds no font on Windows: both lists draw empty boxes");
#endif
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        ListBox box;
        QListWidget plain;
        QCOMPARE(drawn(box, items, selected), drawn(plain, items, selected));
        // Drawn again: from the kept copies this time.
        QCOMPARE(box.grab().toImage(), plain.grab().toImage());
    }

    // Whatever a hand does that changes the selected item is reported once, for the item that
    // ends up selected, and the list keeps exactly one selected item. A slide is reported when
    // the button comes up, not for the items on its way.
    void gestures_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("start");  // the row selected before, by code
        QTest::addColumn<int>("target"); // the row the gesture aims at
        QTest::addColumn<int>("clicks"); // reports expected
        QTest::addRow("click on another item") << "click" << 2 << 5 << 1;
        QTest::addRow("click on the selected item") << "click" << 2 << 2 << 1;
        QTest::addRow("slide down") << "slide" << 2 << 8 << 2;
        QTest::addRow("slide up") << "slide" << 8 << 1 << 2;
        QTest::addRow("slide down and back") << "slide and back" << 2 << 6 << 2;
        QTest::addRow("slide past the lower edge") << "past lower edge" << 3 << -1 << 2;
        QTest::addRow("slide past the upper edge") << "past upper edge" << 40 << -1 << 2;
        QTest::addRow("right press on another item") << "right" << 2 << 6 << 1;
        QTest::addRow("right press on the selected item") << "right" << 6 << 6 << 0;
        QTest::addRow("middle press") << "middle" << 2 << 4 << 1;
        QTest::addRow("Ctrl-click on the selected item") << "ctrl-click" << 3 << 3 << 1;
        QTest::addRow("Ctrl-click on another item") << "ctrl-click" << 3 << 7 << 1;
        QTest::addRow("Shift-click on another item") << "shift-click" << 3 << 7 << 1;
        QTest::addRow("Ctrl+Space on the selected item") << "ctrl-space" << 3 << 3 << 0;
        QTest::addRow("Down") << "Down" << 3 << 4 << 1;
        QTest::addRow("Down on the last item") << "Down" << 59 << 59 << 0;
        QTest::addRow("Down with nothing selected") << "Down" << -1 << 0 << 1;
        QTest::addRow("Home") << "Home" << 30 << 0 << 1;
        QTest::addRow("Home on the first item") << "Home" << 0 << 0 << 0;
        QTest::addRow("End") << "End" << 5 << 59 << 1;
        QTest::addRow("Page Down") << "PageDown" << 5 << -1 << 1;
        QTest::addRow("Page Up") << "PageUp" << 40 << -1 << 1;
        QTest::addRow("typing a letter") << "letter" << 3 << 20 << 1;
        QTest::addRow("typing a letter, around the end") << "letter" << 50 << 9 << 1;
        QTest::addRow("selected by code") << "code" << 3 << 9 << 0;
        // The press's click can open a message box (an error), which takes the release.
        QTest::addRow("Down after a press without release") << "press, Down" << 3 << 6 << 2;
        QTest::addRow("Down after a slide the list was hidden in") << "hidden, Down" << 3 << 6 << 1;
    }

    void gestures()
    {
        QFETCH(QString, gesture);
        QFETCH(int, start);
        QFETCH(int, target);
        QFETCH(int, clicks);
        Fixture f;
        ListBox &list = f.list;
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setSelectedRow(start);
        const int shownFirst = firstVisibleRow(&list), shownLast = lastVisibleRow(&list);
        int pressed = start;
        // While the button is held, at most the press itself has been reported.
        const auto held = [&] { QVERIFY(f.clicks.size() <= 1); };

        if (gesture == QLatin1String("click"))
            press(&list, target, Qt::LeftButton);
        else if (gesture == QLatin1String("slide"))
            slide(&list, start, target, held);
        else if (gesture == QLatin1String("slide and back")) {
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(&list, start));
            for (int row : {start + 1, target, start + 1, start}) {
                moveHeld(list.viewport(), rowCentre(&list, row));
                held();
            }
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, rowCentre(&list, start));
            target = start;
        } else if (gesture == QLatin1String("past lower edge")) {
            pressed = shownLast;
            slidePastEdge(&list, pressed, true, 4, held);
        } else if (gesture == QLatin1String("past upper edge")) {
            pressed = shownFirst;
            slidePastEdge(&list, pressed, false, 4, held);
        } else if (gesture == QLatin1String("right"))
            press(&list, target, Qt::RightButton);
        else if (gesture == QLatin1String("middle"))
            press(&list, target, Qt::MiddleButton);
        else if (gesture == QLatin1String("ctrl-click"))
            press(&list, target, Qt::LeftButton, Qt::ControlModifier);
        else if (gesture == QLatin1String("shift-click"))
            press(&list, target, Qt::LeftButton, Qt::ShiftModifier);
        else if (gesture == QLatin1String("ctrl-space"))
            QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
        else if (gesture == QLatin1String("Down"))
            QTest::keyClick(&list, Qt::Key_Down);
        else if (gesture == QLatin1String("Home"))
            QTest::keyClick(&list, Qt::Key_Home);
        else if (gesture == QLatin1String("End"))
            QTest::keyClick(&list, Qt::Key_End);
        else if (gesture == QLatin1String("PageDown"))
            QTest::keyClick(&list, Qt::Key_PageDown);
        else if (gesture == QLatin1String("PageUp"))
            QTest::keyClick(&list, Qt::Key_PageUp);
        else if (gesture == QLatin1String("letter")) {
            const QChar letter = list.item(target)->text().at(0);
            target = rowForLetter(&list, start, letter);
            QTest::keyClick(&list, letter.toLatin1());
        } else if (gesture == QLatin1String("code"))
            list.setSelectedRow(target);
        else if (gesture == QLatin1String("press, Down")) {
            pressed = target - 1;
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(&list, target - 1));
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::mouseRelease(list.window(), Qt::LeftButton); // where the message box was
        } else if (gesture == QLatin1String("hidden, Down")) {
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(&list, start));
            moveHeld(list.viewport(), rowCentre(&list, start + 1));
            QTest::mouseRelease(list.window(), Qt::LeftButton); // as above
            list.hide();
            list.setSelectedRow(target - 1);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            f.clicks.clear();
            QTest::keyClick(&list, Qt::Key_Down);
        } else
            QFAIL("unknown gesture");

        const int selected = list.selectedRow();
        if (gesture == QLatin1String("past lower edge"))
            QVERIFY2(selected > shownLast, qPrintable(QString::number(selected)));
        else if (gesture == QLatin1String("past upper edge"))
            QVERIFY2(selected >= 0 && selected < shownFirst, qPrintable(QString::number(selected)));
        else if (gesture == QLatin1String("PageDown"))
            QVERIFY(selected > start);
        else if (gesture == QLatin1String("PageUp"))
            QVERIFY(selected < start);
        else
            QCOMPARE(selected, target);
        // Exactly one item is highlighted, and it is the one reported last. The only other
        // report is the press's own click on the item the slide began on.
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(f.clicks.size(), clicks);
        if (clicks > 0)
            QCOMPARE(f.clicks.last(), selected);
        if (clicks > 1)
            QCOMPARE(f.clicks.first(), pressed);
        QVERIFY(f.doubleClicks.isEmpty());
    }

    // A double click on an item, or Enter on the selected one, asks for it to be played, after
    // the click that chose it; a single click, or two clicks on two items, do not.
    void doubleClickAndEnter_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("doubleClicks");
        QTest::addRow("double click on another item") << "double" << 2 << 5 << 1 << 1;
        QTest::addRow("double click on the selected item") << "double" << 5 << 5 << 1 << 1;
        QTest::addRow("quick clicks on two items") << "two items" << 2 << 5 << 2 << 0;
        QTest::addRow("Enter") << "Enter" << 5 << 5 << 0 << 1;
        QTest::addRow("Return") << "Return" << 5 << 5 << 0 << 1;
        QTest::addRow("Enter with nothing selected") << "Enter" << -1 << -1 << 0 << 0;
        // A list its window gave the focus acts on Enter once the user has moved in it.
        QTest::addRow("Enter, focus not moved there") << "Enter unmoved" << 5 << 5 << 0 << 0;
        QTest::addRow("Enter after an arrow key") << "Down Enter" << 4 << 5 << 1 << 1;
        QTest::addRow("single click") << "click" << 2 << 5 << 1 << 0;
    }

    void doubleClickAndEnter()
    {
        QFETCH(QString, gesture);
        QFETCH(int, start);
        QFETCH(int, target);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        f.list.setSelectedRow(start);
        QWidget *viewport = f.list.viewport();
        if (gesture == QLatin1String("double")) {
            press(&f.list, target, Qt::LeftButton);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowCentre(&f.list, target));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(&f.list, target));
        } else if (gesture == QLatin1String("two items")) {
            press(&f.list, 1, Qt::LeftButton);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowCentre(&f.list, target));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(&f.list, target));
        } else if (gesture.contains(QLatin1String("Enter")) || gesture == QLatin1String("Return")) {
            // The keys go to the list in focus: moved there by Tab, or given by its window.
            f.list.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.list));
            const bool tabbed =
                gesture == QLatin1String("Enter") || gesture == QLatin1String("Return");
            f.list.clearFocus();
            f.list.setFocus(tabbed ? Qt::TabFocusReason : Qt::ActiveWindowFocusReason);
            if (gesture == QLatin1String("Down Enter"))
                QTest::keyClick(&f.list, Qt::Key_Down);
            QTest::keyClick(&f.list,
                            gesture == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Enter);
        } else
            press(&f.list, target, Qt::LeftButton);
        QCOMPARE(f.list.selectedRow(), target);
        QTEST(int(f.clicks.size()), "clicks");
        QTEST(int(f.doubleClicks.size()), "doubleClicks");
        for (int row : std::as_const(f.doubleClicks))
            QCOMPARE(row, target);
    }

    // The hint shows its text as it stands, on one line, also where it looks like markup.
    void hintShowsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("bold markup") << "<b>Rain</b>";
        QTest::newRow("brackets and ampersand") << "Hickety & <Pickety> / Hipi &amp; kipi";
        QTest::newRow("two spaces after a tag") << "<i>Rain,  rain, go away</i>";
        QTest::newRow("long, after a tag") << "<p>Hickety, Pickety, My Black Hen / Hipi-kipi, moja čierna sliepočka / Slepička, která snáší vejce pro pány z Prahy i z Brna";
        QTest::newRow("plain") << "Ladybird / Lienka / Beruška";
        // clang-format on
    }

    void hintShowsPlainText()
    {
        QFETCH(QString, text);
        ListBox list;
        list.addItems({text, QStringLiteral("Rain")});
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setToolTip(text);
        QLabel *tip = shownTip(&list);
        QVERIFY(tip);
        QCOMPARE(shownText(tip), text);
        QVERIFY2(tip->height() < 2 * tip->fontMetrics().height(), "the hint broke its line");
        // The hint itself stays the item's text, for assistive technologies too.
        QCOMPARE(list.toolTip(), text);
        QToolTip::hideText();
    }

    // The kept look follows every change: position, range, size and the enabled state.
    void scrollBarLooksAsTheStyleDrawsIt()
    {
        ScrollBar ours(Qt::Vertical);
        QScrollBar plain(Qt::Vertical);
        const auto same = [&] { return ours.grab().toImage() == plain.grab().toImage(); };
        for (QScrollBar *bar : {static_cast<QScrollBar *>(&ours), &plain}) {
            bar->resize(14, 300);
            bar->setRange(0, 100);
            bar->setPageStep(20);
        }
        QVERIFY(same());
        for (int value : {0, 50, 100, 0}) {
            ours.setValue(value);
            plain.setValue(value);
            QVERIFY2(same(), qPrintable(QString::number(value)));
        }
        ours.setRange(0, 10);
        plain.setRange(0, 10);
        QVERIFY(same());
        ours.resize(14, 120);
        plain.resize(14, 120);
        QVERIFY(same());
        ours.setEnabled(false);
        plain.setEnabled(false);
        QVERIFY(same());
    }
};

PIMPOLY_GUI_TEST_MAIN(TestListBox)
#include "tst_listbox.moc"
