#include "ScreenHost.h"
#include "TestSupport.h"

#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/ScreenMetrics.h"
#include "rules/Layout.h"
#include "screens/SeasonPlayer.h"

#include <QLabel>

// The title of the top band on narrow screens: made smaller until it fits, never below one
// point, and never larger again at a later showing.
class TestFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveSampleBook(), "the sample book is missing"); }

    void titleFitting()
    {
        const int sw = ScreenMetrics::width();
        ScreenHost host(QSize(sw, ScreenMetrics::height()));
        auto *form = new SeasonPlayer(host.book, host.navigator, host.art, new RecordingPlayer);
        form->setParent(host.window.get());
        QLabel *title = form->titleLabel();

        host.open(form, SeasonEntry::Autumn); // the longest season title
        const int autumnSize = title->font().pointSize();
        QVERIFY(autumnSize < 35);
        if (sw <= 100)
            QCOMPARE(autumnSize, 1); // nothing fits: the floor
        else
            QVERIFY(title->width() <= sw - 100);
        QCOMPARE(title->text(), seasonTable(SeasonEntry::Autumn).title);

        form->goBack();
        host.open(form, SeasonEntry::WholeYear); // a shorter title starts from the smaller size
        QCOMPARE(title->text(), seasonTable(SeasonEntry::WholeYear).title);
        QCOMPARE(title->font().pointSize(), autumnSize);
        QVERIFY(title->font().bold());
        // Centred, or right of the back button where centring would put it over the button.
        QCOMPARE(title->x(),
                 std::max(sw / 2 - title->width() / 2,
                          form->backButton()->geometry().right() + 1 + Layout::TitleGap));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
