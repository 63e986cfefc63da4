/*
 * Checks how turns add up to whole notches of 120, with the remainder carried from one event to
 * the next, and how pixel distances convert to the same unit.
 */
#include "rules/WheelNotches.h"

#include <QTest>

// Whole notches from the turns a mouse wheel, a fine wheel or a touchpad reports.
class TestWheelNotches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notches_data()
    {
        QTest::addColumn<QList<int>>("turns");   // eighths of a degree, one event each
        QTest::addColumn<QList<int>>("notches"); // what each event completes
        QTest::addRow("a mouse wheel's notch") << QList<int>{120, -120} << QList<int>{1, -1};
        // Parentheses make eight turns of -15, which reach -120 only at the last; braces would
        // make a list of two.
        QTest::addRow("a touchpad's small turns")
            << QList<int>(8, -15) << QList<int>{0, 0, 0, 0, 0, 0, 0, -1};
        QTest::addRow("a flick") << QList<int>{360} << QList<int>{3};
        // The third turn reaches 150 and leaves 30; the fifth reaches 130.
        QTest::addRow("uneven turns")
            << QList<int>{50, 50, 50, 50, 50} << QList<int>{0, 0, 1, 0, 1};
        // The -15 discards the 100 gathered the other way, so -105 completes -120.
        QTest::addRow("turning back starts anew")
            << QList<int>{100, -15, -105, 30} << QList<int>{0, 0, -1, 0};
    }
    void notches()
    {
        QFETCH(QList<int>, turns);
        QFETCH(QList<int>, notches);
        WheelNotches wheel;
        QList<int> got;
        for (int turn : turns)
            got << wheel.add(turn);
        QCOMPARE(got, notches);
    }

    void resetDropsThePartTurnedNotch()
    {
        WheelNotches wheel;
        QCOMPARE(wheel.add(100), 0);
        wheel.reset();
        // Without the reset this would reach 200 and return 1.
        QCOMPARE(wheel.add(100), 0);
        QCOMPARE(wheel.add(20), 1);
    }

    void pixels()
    {
        QCOMPARE(WheelNotches::eighthsOfPixels(24, 24), 120);
        // -3 * 120 / 24 = -15; a zero divisor, as below, yields 0.
        QCOMPARE(WheelNotches::eighthsOfPixels(-3, 24), -15);
        QCOMPARE(WheelNotches::eighthsOfPixels(5, 0), 0);
    }
};

QTEST_GUILESS_MAIN(TestWheelNotches)
#include "tst_wheelnotches.moc"
