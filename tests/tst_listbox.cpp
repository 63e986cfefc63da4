#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/ScrollBar.h"

#include <QListWidget>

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
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        ListBox box;
        QListWidget plain;
        QCOMPARE(drawn(box, items, selected), drawn(plain, items, selected));
        // Drawn again: from the kept copies this time.
        QCOMPARE(box.grab().toImage(), plain.grab().toImage());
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
