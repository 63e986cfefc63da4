/*
 * Drives the running program through its screens with simulated clicks and menu commands, and
 * checks that the number of widgets and objects does not grow. One program serves the whole run:
 * the counts taken after the tenth cycle are compared with those after the last. Each cycle starts
 * and ends at the picture menu, so that the next can click its tiles again. Resident memory is
 * only logged, while any recorded error fails the test.
 */
#include "ProgramWindows.h"
#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QApplication>

namespace {

// Resident memory in KiB.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm counts resident pages, and the factor takes a page as 4 KiB: 25000
    // pages give 100000.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}

int cyclesWanted()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PIMPOLY_SOAK_CYCLES", &ok);
    // An unset or non-numeric variable gives 200, and so does a count up to 10: the baseline is
    // taken at cycle 10, so a shorter run would compare against zero and one of exactly 10 against
    // itself.
    return ok && n > 10 ? n : 200;
}

} // namespace

// The program left open for a long time: cycles through every screen must not grow it.
class TestSoak : public QObject, ProgramWindows
{
    Q_OBJECT

    void cycle()
    {
        for (Picture *tile : {menu->wholeYearTile(), menu->springTile(), menu->summerTile(),
                              menu->autumnTile(), menu->winterTile()}) {
            QTest::mouseClick(tile, Qt::LeftButton);
            seasonPlayer->poemList()->setSelectedRow(3);
            asHandler([this] { seasonPlayer->poemChosen(); });
            QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        }
        QTest::mouseClick(menu->magicBoxTile(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            magicBox->poemList()->setSelectedRow(i * 20);
            QTest::mouseClick(magicBox->addArrow(), Qt::LeftButton);
        }
        magicBox->playlist()->setSelectedRow(1);
        QTest::mouseClick(magicBox->removeArrow(), Qt::LeftButton);
        QTest::mouseClick(magicBox->backButton(), Qt::LeftButton);
        QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
        QTest::mouseClick(coloringBook->thumbnails().at(1), Qt::LeftButton);
        QTest::mouseClick(coloringBook->backButton(), Qt::LeftButton);
        // Main-menu commands over an open screen.
        mainWindow->springAction()->trigger();
        mainWindow->winterAction()->trigger();
        mainWindow->magicBoxAction()->trigger();
        mainWindow->coloringBookAction()->trigger();
        QTest::mouseClick(coloringBook->backButton(), Qt::LeftButton);
        QTest::mouseClick(menu->magicBoxTile(), Qt::LeftButton);
        QTest::mouseClick(magicBox->backButton(), Qt::LeftButton);
        mainWindow->wholeYearAction()->trigger();
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void soak()
    {
        QVERIFY2(haveSampleBook(), "the sample book is missing");
        // Outlives the program in the block below, so the check at the end comes after the
        // program's teardown as well.
        ErrorRecorder errors;
        {
            Program program(sampleBook());
            QVERIFY(showWindowsOf(program));
            const int cycles = cyclesWanted();
            qsizetype widgetsAt10 = 0;
            qsizetype objectsAt10 = 0;
            for (int i = 1; i <= cycles; ++i) {
                cycle();
                // The first ten cycles leave room for objects made on first use. From then on the
                // counts must match exactly: with 200 cycles, the other 190 may not leave one
                // widget behind.
                if (i == 10) {
                    widgetsAt10 = QApplication::allWidgets().size();
                    objectsAt10 = mainWindow->findChildren<QObject *>().size();
                    qInfo("resident memory after cycle 10: %ld KiB", residentKiB());
                }
            }
            qInfo("resident memory after cycle %d: %ld KiB", cycles, residentKiB());
            QCOMPARE(QApplication::allWidgets().size(), widgetsAt10);
            QCOMPARE(mainWindow->findChildren<QObject *>().size(), objectsAt10);
        }
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
