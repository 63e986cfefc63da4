#include "TestSupport.h"

#include "platform/AfterPaint.h"

#include <QWidget>

#include <memory>

namespace {
// A shown widget that notes each of its paints.
class PaintLog : public QWidget
{
public:
    explicit PaintLog(QStringList &log) : m_log(log) {}

protected:
    void paintEvent(QPaintEvent *) override { m_log << QStringLiteral("paint"); }

private:
    QStringList &m_log;
};
} // namespace

// Work asked for after the paint: where it runs among the paints, how often, and when not.
class TestAfterPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Steps, one word each: "update" asks the widget for a paint; "request", "cancel" and
    // "flush" are the calls of that name; "destroy" destroys the object that owns the work.
    void runsAfterThePaintAskedFor_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("ran");
        QTest::addRow("after the paint asked for") << "update request"
                                                   << "paint work";
        QTest::addRow("before a paint asked for later") << "request update"
                                                        << "work paint";
        QTest::addRow("asked for twice, runs once") << "update request request"
                                                    << "paint work";
        QTest::addRow("cancelled") << "update request cancel"
                                   << "paint";
        QTest::addRow("cancelled, asked for again") << "update request cancel request"
                                                    << "paint work";
        QTest::addRow("flushed: at once, and once") << "update request flush"
                                                    << "work paint";
        QTest::addRow("flushed, asked for again") << "update request flush request"
                                                  << "work paint work";
        QTest::addRow("flushed without a request") << "update flush"
                                                   << "paint";
        QTest::addRow("dropped with its owner") << "update request destroy"
                                                << "paint";
    }
    void runsAfterThePaintAskedFor()
    {
        QFETCH(QString, steps);
        QFETCH(QString, ran);
        QStringList log;
        PaintLog widget(log);
        widget.resize(200, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCoreApplication::processEvents();
        log.clear();

        auto owner = std::make_unique<QObject>();
        auto *work = new AfterPaint([&log] { log << QStringLiteral("work"); }, owner.get());
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("update"))
                widget.update();
            else if (step == QLatin1String("request"))
                work->request();
            else if (step == QLatin1String("cancel"))
                work->cancel();
            else if (step == QLatin1String("flush"))
                work->flush();
            else if (step == QLatin1String("destroy"))
                owner.reset();
        }
        // Everything asked for before this runs before it.
        bool done = false;
        AfterPaint end([&done] { done = true; });
        end.request();
        QTRY_VERIFY(done);
        QCOMPARE(log.join(QLatin1Char(' ')), ran);
        if (owner)
            QVERIFY(!work->isPending());
    }
};

PIMPOLY_GUI_TEST_MAIN(TestAfterPaint)
#include "tst_afterpaint.moc"
