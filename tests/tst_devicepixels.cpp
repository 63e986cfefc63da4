#include "ProgramWindows.h"
#include "TestSupport.h"

#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "rules/Layout.h"
#include "screens/ColoringBook.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"

#include <QScrollArea>

#include <cmath>

// The book's pictures on a screen at twice the scale (run with QT_SCALE_FACTOR=2): each is read
// into the screen's device pixels, so that it shows the detail its file holds, while it keeps
// the place it has at the usual scale.
class TestDevicePixels : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<Program> program;

    // How much edge detail a picture shows: the spread of the Laplacian of its grey image.
    static double detail(const QImage &image)
    {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        const auto at = [&](int x, int y) { return grey.constScanLine(y)[x] / 255.0; };
        double sum = 0, squares = 0;
        int n = 0;
        for (int y = 1; y + 1 < grey.height(); ++y)
            for (int x = 1; x + 1 < grey.width(); ++x) {
                const double l =
                    at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1) - 4 * at(x, y);
                sum += l;
                squares += l * l;
                ++n;
            }
        const double mean = sum / n;
        return std::sqrt(squares / n - mean * mean);
    }

    // The picture control of a row, once its screen is shown.
    Picture *shown(const QString &which)
    {
        if (which == QLatin1String("strip")) {
            mainWindow->springAction()->trigger();
            // The first strip picture starts left of the screen: the second is seen whole.
            return seasonPlayer->strip().at(1);
        }
        mainWindow->coloringBookAction()->trigger();
        if (which == QLatin1String("thumbnail"))
            return coloringBook->thumbnails().first()->pagePicture();
        coloringBook->choosePage(QStringLiteral("01#1.png"));
        return coloringBook->preview();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveSampleBook(), "the sample book is missing"); }
    void init()
    {
        program = std::make_unique<Program>(sampleBook());
        QVERIFY(showWindowsOf(*program));
        QCOMPARE(mainWindow->devicePixelRatio(), 2.0);
    }
    void cleanup() { program.reset(); }

    // Drawn where the usual scale draws it, from a picture of twice as many pixels across and
    // down, and with clearly more detail than the same picture drawn at the usual scale and
    // enlarged (the sample book's files hold enough pixels for it).
    void readInDevicePixels_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QSize>("drawn"); // in the screen's own pixels, as at the usual scale
        // The screen is 1920 x 1080 at the usual scale.
        const Layout::ListFrame frame = Layout::listFrame(1080, Layout::bandHeight(1080));
        const Layout::ColoringBookPlacement book =
            Layout::coloringBook(1920, QRect(0, frame.top, frame.width, frame.height));
        QTest::addRow("strip motif") << "strip" << QSize(242, 100);
        QTest::addRow("thumbnail") << "thumbnail" << QSize(146, 106);
        QTest::addRow("preview") << "preview" << book.preview.size();
    }
    void readInDevicePixels()
    {
        QFETCH(QString, which);
        QFETCH(QSize, drawn);
        Picture *picture = shown(which);
        QVERIFY(QTest::qWaitForWindowExposed(picture->window()));
        QCOMPARE(picture->drawRect(), QRect(QPoint(0, 0), drawn));
        QCOMPARE(picture->picture().size(), drawn * 2);

        // Grabbed from the parent, whose background shows through the picture's transparent
        // parts as on the screen.
        const QRect place = picture->drawRect().translated(picture->pos());
        const QPixmap grabbed = picture->parentWidget()->grab(place);
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        QCOMPARE(grabbed.size(), drawn * 2);
        const QImage sharp = grabbed.toImage();
        const QImage enlarged =
            sharp.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(drawn * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double ratio = detail(sharp) / detail(enlarged);
        QVERIFY2(
            ratio > 1.5,
            qPrintable(QStringLiteral("%1 against %2").arg(detail(sharp)).arg(detail(enlarged))));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestDevicePixels)
#include "tst_devicepixels.moc"
