// Printing through the real CUPS scheduler: a page goes to the default printer, which
// scripts/cups-test-queue makes a cups-pdf queue, and the PDF that comes out is examined.
#include "TestFiles.h"

#include "platform/PagePrinter.h"
#include "rules/ProgramError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

#include <cstdio>

namespace {

const QString Title = QStringLiteral("Pimpoly - omalovánka");

// The test page has the printed page's proportions: white, with a blue band along its left
// edge and a red band along its right edge, each 52 of its 1035 pixels wide.
constexpr int PageWidth = 1035;
constexpr int PageHeight = 750;
constexpr int Band = 52;

QImage testPage()
{
    QImage page(PageWidth, PageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.fillRect(0, 0, Band, PageHeight, Qt::blue);
    p.fillRect(PageWidth - Band, 0, Band, PageHeight, Qt::red);
    return page;
}

// Run as a child process with the environment the test chose: prints the test page and
// reports a refusal on stdout with exit code 3.
int printInChild()
{
    try {
        PagePrinter().printPage(testPage(), Title);
        return 0;
    } catch (const ProgramError &e) {
        std::fputs(e.message().toUtf8().constData(), stdout);
        return 3;
    }
}

struct Job
{
    int id = 0;
    QString state; // pending, held, processing, stopped, canceled, aborted, completed
    QString name;
};

} // namespace

class TestPrintCups : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The queue's address at the scheduler that the CUPS clients, Qt's included, talk to: its
    // local socket when it has one.
    static QString printerUri(const QString &queue)
    {
        const QString server =
            runProcess(QStringLiteral("lpstat"), {QStringLiteral("-H")}).out.trimmed();
        const QString host = server.startsWith(u'/')
                                 ? QString::fromLatin1(QUrl::toPercentEncoding(server))
                             : server.isEmpty() ? QStringLiteral("localhost")
                                                : server;
        return QStringLiteral("ipp://%1/printers/%2").arg(host, queue);
    }

    // Every job of `queue` the scheduler knows, finished ones included, with the job-name
    // attribute it keeps for each: asked over IPP, as any client would. Asked for no more than
    // job-id, job-state and job-name, the scheduler may answer for a finished job from the
    // little it keeps in memory, with an empty name; job-uuid makes it read the job's own
    // attributes.
    QList<Job> jobs(const QString &queue)
    {
        const QString testFile = dir.filePath(QStringLiteral("get-jobs.test"));
        if (!QFile::exists(testFile) &&
            !writeFile(testFile, "{\n"
                                 "  OPERATION Get-Jobs\n"
                                 "  GROUP operation-attributes-tag\n"
                                 "  ATTR charset attributes-charset utf-8\n"
                                 "  ATTR naturalLanguage attributes-natural-language en\n"
                                 "  ATTR uri printer-uri $uri\n"
                                 "  ATTR name requesting-user-name $user\n"
                                 "  ATTR keyword which-jobs all\n"
                                 "  ATTR keyword requested-attributes "
                                 "job-id,job-state,job-name,job-uuid\n"
                                 "  STATUS successful-ok\n"
                                 "  DISPLAY job-id\n"
                                 "  DISPLAY job-state\n"
                                 "  DISPLAY job-name\n"
                                 "}\n"))
            qWarning("cannot write %s", qPrintable(testFile));
        const ProcessRun r = runProcess(QStringLiteral("ipptool"),
                                        {QStringLiteral("-c"), printerUri(queue), testFile});
        if (r.exitCode != 0) {
            qWarning("ipptool: %s%s", qPrintable(r.out), qPrintable(r.err));
            return {};
        }
        // CSV: a header line, then job-id,job-state,job-name (quoted when it holds a comma).
        QList<Job> out;
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines.mid(1)) {
            const QStringList fields = line.split(u',');
            if (fields.size() < 3)
                continue;
            Job job;
            job.id = fields[0].toInt();
            job.state = fields[1];
            job.name = fields.mid(2).join(u',');
            if (job.name.startsWith(u'"') && job.name.endsWith(u'"'))
                job.name = job.name.mid(1, job.name.size() - 2)
                               .replace(QStringLiteral("\"\""), QStringLiteral("\""));
            out.append(job);
        }
        return out;
    }

    static int lastJobId(const QList<Job> &jobs)
    {
        int last = 0;
        for (const Job &j : jobs)
            last = qMax(last, j.id);
        return last;
    }

    static bool schedulerRuns()
    {
        return runProcess(QStringLiteral("lpstat"), {QStringLiteral("-r")}).out.trimmed() ==
               QLatin1String("scheduler is running");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (const char *tool : {"lpstat", "ipptool", "pdfinfo", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing (scripts/install-deps installs it)")
                                    .arg(QString::fromLatin1(tool))));
    }

    // One click prints one landscape page under the job title, the picture across the whole
    // printable width.
    void printsOneLandscapePage()
    {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            QSKIP("CUPS gives no default printer here: its scheduler does not run or has no "
                  "default queue (scripts/cups-test-queue start sets one up; scripts/test "
                  "does that by itself)");
        const QString queue = printer.printerName();
        const QString device =
            runProcess(QStringLiteral("lpstat"), {QStringLiteral("-v"), queue}).out;
        if (!device.contains(QLatin1String("cups-pdf:/")))
            QSKIP(qPrintable(QStringLiteral("the default printer %1 is not a cups-pdf queue, and "
                                            "this test prints only into PDF files")
                                 .arg(queue)));
        const QString pdfDir = qEnvironmentVariable("PIMPOLY_CUPS_PDF_DIR");
        if (pdfDir.isEmpty())
            QSKIP("PIMPOLY_CUPS_PDF_DIR does not say where cups-pdf writes its files "
                  "(scripts/cups-test-queue start prints it; scripts/test exports it)");

        const int before = lastJobId(jobs(queue));
        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        PagePrinter().printPage(testPage(), Title);

        // The job reaches the queue under its title and runs to its end.
        QList<Job> ours;
        QDeadlineTimer deadline(90000);
        do {
            ours.clear();
            for (const Job &j : jobs(queue)) {
                if (j.id > before && j.name == Title)
                    ours.append(j);
            }
            const bool finished =
                !ours.isEmpty() &&
                QStringList{"completed", "aborted", "canceled"}.contains(ours.first().state);
            if (finished)
                break;
            QTest::qWait(250);
        } while (!deadline.hasExpired());
        QString seen;
        for (const Job &j : jobs(queue))
            seen += QStringLiteral("\n  job %1 %2 \"%3\"").arg(j.id).arg(j.state, j.name);
        QVERIFY2(ours.size() == 1 && ours.first().state == QLatin1String("completed"),
                 qPrintable(
                     QStringLiteral("after job %1, queue %2 has:%3").arg(before).arg(queue, seen)));
        const int jobId = ours.first().id;

        // cups-pdf names the file after the title and the job; should its labelling be off, the
        // one PDF written since the print started.
        QFileInfoList pdfs;
        const QFileInfoList all =
            QDir(pdfDir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        for (const QFileInfo &f : all) {
            if (f.fileName().contains(QStringLiteral("job_%1.pdf").arg(jobId)) ||
                f.fileName().contains(QStringLiteral("job_%1-").arg(jobId)))
                pdfs.append(f);
        }
        if (pdfs.isEmpty()) {
            for (const QFileInfo &f : all) {
                if (f.lastModified() >= started)
                    pdfs.append(f);
            }
        }
        QVERIFY2(pdfs.size() == 1, qPrintable(QStringLiteral("%1 PDF files of job %2 in %3")
                                                  .arg(pdfs.size())
                                                  .arg(jobId)
                                                  .arg(pdfDir)));
        const QString pdf = pdfs.first().absoluteFilePath();
        const auto removePdf = qScopeGuard([&pdf] { QFile::remove(pdf); });

        // One page.
        const ProcessRun info = runProcess(QStringLiteral("pdfinfo"), {pdf});
        QCOMPARE(info.exitCode, 0);
        const QRegularExpression pages(QStringLiteral("^Pages:\\s*(\\d+)$"),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(pages.match(info.out).captured(1) == QLatin1String("1"), qPrintable(info.out));

        // Landscape: the picture's width runs along the sheet's long side (cups-pdf, like a
        // printer, puts a landscape page turned by a quarter onto an upright sheet). Along the
        // middle of that side, the picture's blue band starts at one edge of the printable area
        // and its red band ends at the other (or the other way round, as the sheet was turned),
        // each 52/1035 of the picture: the picture spans the whole printable width.
        const QPageLayout layout = [&printer] {
            QPrinter p(printer, QPrinter::HighResolution);
            p.setPageOrientation(QPageLayout::Landscape);
            return p.pageLayout();
        }();
        const double sheet = layout.fullRect(QPageLayout::Point).width();
        const QRectF printable = layout.paintRect(QPageLayout::Point);
        const QString png = dir.filePath(QStringLiteral("page"));
        QCOMPARE(runProcess(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, png})
                     .exitCode,
                 0);
        const QImage rendered(png + QStringLiteral(".png"));
        QVERIFY(!rendered.isNull());
        const bool across = rendered.width() >= rendered.height();
        const int length = across ? rendered.width() : rendered.height();
        struct Run1D
        {
            int first = -1;
            int last = -1;
            void add(int i)
            {
                if (first < 0)
                    first = i;
                last = i;
            }
            int size() const { return first < 0 ? 0 : last - first + 1; }
        } blue, red;
        for (int i = 0; i < length; ++i) {
            const QColor c = across ? rendered.pixelColor(i, rendered.height() / 2)
                                    : rendered.pixelColor(rendered.width() / 2, i);
            if (c.blue() > 180 && c.red() < 80 && c.green() < 80)
                blue.add(i);
            if (c.red() > 180 && c.blue() < 80 && c.green() < 80)
                red.add(i);
        }
        const double pixel = length / sheet; // pixels per point
        const double start = printable.left() * pixel;
        const double end = printable.right() * pixel;
        const double band = printable.width() * pixel * Band / PageWidth;
        const QString where =
            QStringLiteral("sheet %1 x %2 px, printable %3..%4 and bands of %5 px expected along "
                           "its long side; found blue %6..%7, red %8..%9")
                .arg(rendered.width())
                .arg(rendered.height())
                .arg(start, 0, 'f', 1)
                .arg(end, 0, 'f', 1)
                .arg(band, 0, 'f', 1)
                .arg(blue.first)
                .arg(blue.last)
                .arg(red.first)
                .arg(red.last);
        QVERIFY2(blue.size() > 0 && red.size() > 0, qPrintable(where));
        const Run1D &near = blue.first < red.first ? blue : red;
        const Run1D &far = blue.first < red.first ? red : blue;
        // Within two pixels of 1/50 inch: rounding at both ends of the rendering. The sheet may
        // have been turned either way, so the margins may have changed ends.
        const auto spans = [&](double from, double to) {
            return qAbs(near.first - from) <= 2 && qAbs(far.last + 1 - to) <= 2;
        };
        QVERIFY2(spans(start, end) || spans(length - end, length - start), qPrintable(where));
        QVERIFY2(qAbs(blue.size() - band) <= 2 && qAbs(red.size() - band) <= 2, qPrintable(where));
    }

    // Without a default printer the print is refused in Czech and nothing reaches a queue.
    // The child process sees CUPS through a scheduler address where none listens.
    void noDefaultPrinter()
    {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const bool watchQueue = !printer.isNull() && schedulerRuns();
        const int before = watchQueue ? lastJobId(jobs(printer.printerName())) : 0;

        ProcessSetup noScheduler;
        noScheduler.environment.insert(QStringLiteral("PIMPOLY_PRINT_CHILD"), QStringLiteral("1"));
        noScheduler.environment.insert(QStringLiteral("CUPS_SERVER"),
                                       dir.filePath(QStringLiteral("no-scheduler")));
        noScheduler.environment.remove(QStringLiteral("PRINTER"));
        noScheduler.environment.remove(QStringLiteral("LPDEST"));
        const ProcessRun child =
            runProcess(QCoreApplication::applicationFilePath(), {}, noScheduler);
        const QString &message = child.out;
        QVERIFY2(child.exitCode == 3,
                 qPrintable(QStringLiteral("exit code %1, %2").arg(child.exitCode).arg(message)));
        QVERIFY2(message.contains(QStringLiteral("„%1“").arg(Title)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("výchozí tiskárna")), qPrintable(message));

        if (watchQueue) {
            QTest::qWait(1000);
            QCOMPARE(lastJobId(jobs(printer.printerName())), before);
        }
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("PIMPOLY_PRINT_CHILD"))
        return printInChild();
    TestPrintCups test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print_cups.moc"
