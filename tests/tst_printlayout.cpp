#include "rules/PrintLayout.h"

#include <QtTest>

class TestPrintLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The right edge is the page width, or one pixel less exactly when the double kept for the
    // scale lies below the exact quotient; the height is 750/1035 of the width, truncated.
    void printRect_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QRect>("rect");
        QTest::addRow("3300: scale kept below the quotient") << 3300 << QRect(0, 0, 3299, 2391);
        QTest::addRow("3507") << 3507 << QRect(0, 0, 3507, 2541);
        QTest::addRow("4961: scale kept below the quotient") << 4961 << QRect(0, 0, 4960, 3594);
        QTest::addRow("6814") << 6814 << QRect(0, 0, 6814, 4937);
        QTest::addRow("7016") << 7016 << QRect(0, 0, 7016, 5084);
    }
    void printRect()
    {
        QFETCH(int, pageWidth);
        QTEST(::printRect(pageWidth), "rect");
    }
};

QTEST_GUILESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
