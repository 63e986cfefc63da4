#include "ProgramWindows.h"
#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "screens/ColoringBookUnit.h"
#include "screens/MagicBoxUnit.h"
#include "screens/PlaylistUnit.h"
#include "shell/MainUnit.h"
#include "shell/MenuUnit.h"

#include <QApplication>

namespace {

// Resident memory in KiB.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}

int cyclesWanted()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PIMPOLY_SOAK_CYCLES", &ok);
    return ok && n > 10 ? n : 200;
}

} // namespace

// The program left open for a long time: cycles through every screen must not grow it.
class TestSoak : public QObject, ProgramWindows
{
    Q_OBJECT

    void cycle()
    {
        for (Picture *tile : {MenuForm->imgYear, MenuForm->imgSpring, MenuForm->imgSummer,
                              MenuForm->imgAutumn, MenuForm->imgWinter}) {
            QTest::mouseClick(tile, Qt::LeftButton);
            PlaylistForm->ListBox1->setItemIndex(3);
            asHandler([this] { PlaylistForm->ListBox1Click(); });
            QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        }
        QTest::mouseClick(MenuForm->ImgMagicBox, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            MagicBoxForm->ListBox1->setItemIndex(i * 20);
            QTest::mouseClick(MagicBoxForm->ImgArrowRight, Qt::LeftButton);
        }
        MagicBoxForm->ListBox2->setItemIndex(1);
        QTest::mouseClick(MagicBoxForm->ImgArrowLeft, Qt::LeftButton);
        QTest::mouseClick(MagicBoxForm->ImageBack, Qt::LeftButton);
        QTest::mouseClick(MenuForm->ImgColoringBook, Qt::LeftButton);
        QTest::mouseClick(ColoringBookForm->ImagePanel.at(1), Qt::LeftButton);
        QTest::mouseClick(ColoringBookForm->ImageBack, Qt::LeftButton);
        // Main-menu commands over an open screen.
        MainForm->Jaro1->trigger();
        MainForm->Zima1->trigger();
        MainForm->Kouzelnkrabika1->trigger();
        MainForm->Omalovnky1->trigger();
        QTest::mouseClick(ColoringBookForm->ImageBack, Qt::LeftButton);
        QTest::mouseClick(MenuForm->ImgMagicBox, Qt::LeftButton);
        QTest::mouseClick(MagicBoxForm->ImageBack, Qt::LeftButton);
        MainForm->Celrok1->trigger();
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void soak()
    {
        QString oldDir;
        QVERIFY2(enterSampleBook(&oldDir), "the sample book is missing");
        ErrorRecorder errors;
        {
            Program program;
            windowsOf(program);
            program.showMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(MainForm));
            const int cycles = cyclesWanted();
            qsizetype widgetsAt10 = 0;
            qsizetype objectsAt10 = 0;
            for (int i = 1; i <= cycles; ++i) {
                cycle();
                if (i == 10) {
                    widgetsAt10 = QApplication::allWidgets().size();
                    objectsAt10 = MainForm->findChildren<QObject *>().size();
                    qInfo("resident memory after cycle 10: %ld KiB", residentKiB());
                }
            }
            qInfo("resident memory after cycle %d: %ld KiB", cycles, residentKiB());
            QCOMPARE(QApplication::allWidgets().size(), widgetsAt10);
            QCOMPARE(MainForm->findChildren<QObject *>().size(), objectsAt10);
        }
        QDir::setCurrent(oldDir);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
