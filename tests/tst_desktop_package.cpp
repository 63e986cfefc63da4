#include "DesktopEntry.h"
#include "TestSupport.h"

#include "art/BuiltinArt.h"

#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

// The Debian package: CPack builds it from this build, lintian checks it, apt-get installs it
// into this machine, the program starts from its menu entry on the installed book, and apt-get
// removes it again, leaving the installed packages as they were. Skipped where packages cannot
// be installed.
class TestDesktopPackage : public QObject
{
    Q_OBJECT

    const QString build = QStringLiteral(PIMPOLY_BUILD_DIR);
    const QString entryPath = QStringLiteral("/usr/share/applications/cz.pimpoly.Pimpoly.desktop");

    // A tool run to its end, with all it said in `out`; the package tools ask nothing.
    static ProcessRun run(const QString &program, const QStringList &args,
                          const QString &workingDirectory = {})
    {
        ProcessSetup setup;
        setup.environment.insert(QStringLiteral("DEBIAN_FRONTEND"),
                                 QStringLiteral("noninteractive"));
        setup.mergedChannels = true;
        setup.workingDirectory = workingDirectory;
        setup.timeout = 600000;
        return runProcess(program, args, setup);
    }

    // apt-get, waiting for whoever else holds the package manager's lock.
    static ProcessRun aptGet(const QStringList &args)
    {
        return run(QStringLiteral("apt-get"),
                   QStringList{QStringLiteral("-y"), QStringLiteral("-q"), QStringLiteral("-o"),
                               QStringLiteral("DPkg::Lock::Timeout=300")} +
                       args);
    }

    static QSet<QString> installedPackages()
    {
        const ProcessRun r = run(
            QStringLiteral("dpkg-query"),
            {QStringLiteral("-W"), QStringLiteral("-f=${db:Status-Abbrev} ${binary:Package}\\n")});
        QSet<QString> out;
        for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("ii ")))
                out.insert(line.section(QLatin1Char(' '), -1));
        return out;
    }

    static bool pimpolyInstalled()
    {
        for (const QString &p : installedPackages())
            if (p == QLatin1String("pimpoly") || p.startsWith(QLatin1String("pimpoly:")))
                return true;
        return false;
    }

    // A built-in picture as the picture menu shows it, on its white panel.
    static QImage onWhite(BuiltinArt::Name name)
    {
        BuiltinArt::Cache art;
        const QPixmap picture = art.picture(name);
        QImage image(picture.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawPixmap(0, 0, picture);
        return image;
    }

    // Whether `part` appears somewhere in `screen`, pixel for pixel.
    static bool shows(const QImage &screen, const QImage &part)
    {
        // A pixel of the part that is not white tells the likely places apart quickly.
        QPoint anchor;
        for (int y = 0; y < part.height() && anchor.isNull(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) != qRgb(255, 255, 255)) {
                    anchor = QPoint(x, y);
                    break;
                }
        const QRgb key = part.pixel(anchor);
        for (int top = 0; top + part.height() <= screen.height(); ++top)
            for (int left = 0; left + part.width() <= screen.width(); ++left) {
                if (screen.pixel(left + anchor.x(), top + anchor.y()) != key)
                    continue;
                bool same = true;
                for (int y = 0; y < part.height() && same; ++y)
                    for (int x = 0; x < part.width() && same; ++x)
                        same = screen.pixel(left + x, top + y) == part.pixel(x, y);
                if (same)
                    return true;
            }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("installing a package into the machine needs root");
        for (const char *tool : {"apt-get", "dpkg-query", "dpkg-deb"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not available").arg(QLatin1String(tool))));
        if (pimpolyInstalled())
            QSKIP("a pimpoly package is installed already; the test leaves it alone");
        QVERIFY2(QFileInfo(build + QStringLiteral("/src/pimpoly")).isExecutable(),
                 "the program is not built");
    }

    void installStartRemove()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const ProcessRun cpack =
            run(QStringLiteral(PIMPOLY_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), work.path()},
                build);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out));
        const QStringList debs =
            QDir(work.path()).entryList({QStringLiteral("pimpoly_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = work.filePath(debs.first());

        // The package's own description of itself.
        const ProcessRun fields =
            run(QStringLiteral("dpkg-deb"),
                {QStringLiteral("-f"), deb, QStringLiteral("Package"), QStringLiteral("Version"),
                 QStringLiteral("Section"), QStringLiteral("Depends")});
        QVERIFY2(fields.exitCode == 0, qPrintable(fields.out));
        QVERIFY2(fields.out.contains(QStringLiteral("Package: pimpoly\n")), qPrintable(fields.out));
        QVERIFY2(fields.out.contains(QStringLiteral("Version: " PIMPOLY_VERSION "\n")),
                 qPrintable(fields.out));
        QVERIFY2(fields.out.contains(QStringLiteral("Section: education\n")),
                 qPrintable(fields.out));
        for (const char *dependency : {"libqt6widgets6", "libqt6multimedia6", "libqt6printsupport6",
                                       "fonts-dejavu-core", "libmpg123-0", "qt6-translations-l10n"})
            QVERIFY2(fields.out.contains(QLatin1String(dependency)), dependency);

        // Debian's own check of the package finds neither an error nor a warning; its notes
        // ("I:" lines) are allowed.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty(),
                 "lintian is missing: run scripts/install-deps");
        const ProcessRun lintian =
            run(QStringLiteral("lintian"),
                {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), deb});
        QStringList complaints;
        for (const QString &line : lintian.out.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                complaints << line;
        QVERIFY2(lintian.exitCode == 0 && complaints.isEmpty(), qPrintable(lintian.out));

        // Install it; whatever happens next, remove it and what it brought along.
        const QSet<QString> before = installedPackages();
        auto removal = qScopeGuard([&before] {
            aptGet({QStringLiteral("remove"), QStringLiteral("pimpoly")});
            const QSet<QString> broughtAlong = installedPackages() - before;
            if (!broughtAlong.isEmpty())
                aptGet(QStringList{QStringLiteral("purge")} + broughtAlong.values());
        });
        const ProcessRun install = aptGet({QStringLiteral("install"), deb});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out));
        QVERIFY(pimpolyInstalled());

        // Started as the menu starts it: the entry's command in the entry's folder.
        const QMap<QString, QString> entry = desktopEntry(entryPath);
        const QString folder = entry.value(QStringLiteral("Path"));
        QCOMPARE(folder, QStringLiteral("/usr/share/pimpoly"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/MP3/list.txt")));
        const QStringList commandLine = desktopExec(entry, {});
        QCOMPARE(commandLine.size(), 1);
        const QString command = commandLine.first();
        QCOMPARE(QStandardPaths::findExecutable(command), QStringLiteral("/usr/bin/pimpoly"));

        // A desktop session has its runtime folder; without one Qt would say so on stderr.
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QVERIFY(giveRuntimeFolder(env, runtime));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ProcessSetup menu;
        menu.environment = env;
        menu.workingDirectory = folder;
        // Up with its picture menu and waiting for the user: still running after a while.
        const StayedUp program = startAndLeave(command, {}, menu, 5000);
        QVERIFY2(program.stayedUp, qPrintable(program.account));
        QCOMPARE(program.said, QStringList());

        // On a desktop of its own (an X server without a screen), the picture menu comes up:
        // its magic box and colouring book pictures are on the screen.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) {
            qInfo("Xvfb or ImageMagick's import is missing: the screen is not looked at");
        } else {
            QProcess x;
            x.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1366x768x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            auto stopX = qScopeGuard([&x] {
                x.kill();
                x.waitForFinished();
            });
            QByteArray number;
            QDeadlineTimer xUp(20000);
            while (!number.endsWith('\n') && x.waitForReadyRead(int(xUp.remainingTime())))
                number += x.readAllStandardOutput();
            const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
            QVERIFY2(number.endsWith('\n'), x.readAllStandardError().constData());

            QProcess desktop;
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
            desktop.setProcessEnvironment(env);
            desktop.setWorkingDirectory(folder);
            desktop.start(command, {});
            QVERIFY2(desktop.waitForStarted(), qPrintable(desktop.errorString()));
            auto stopProgram = qScopeGuard([&desktop] {
                desktop.kill();
                desktop.waitForFinished();
            });
            const QImage magicBox = onWhite(BuiltinArt::Name::MenuMagicBox);
            const QImage coloringBook = onWhite(BuiltinArt::Name::MenuColoringBook);
            QImage screen;
            bool seen = false;
            QDeadlineTimer menuUp(30000);
            while (!seen && !menuUp.hasExpired() && desktop.state() == QProcess::Running) {
                QTest::qWait(500);
                const QString shot = work.filePath(QStringLiteral("screen.png"));
                run(QStringLiteral("import"),
                    {QStringLiteral("-display"), display, QStringLiteral("-window"),
                     QStringLiteral("root"), shot});
                screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
                seen = shows(screen, magicBox) && shows(screen, coloringBook);
            }
            const QString saved = QDir(build).filePath(QStringLiteral("tst_desktop_package.png"));
            screen.save(saved);
            QVERIFY2(seen,
                     qPrintable(QStringLiteral("no picture menu on the screen, see ") + saved));
        }

        // Removed, the machine has the packages it had before.
        removal.dismiss();
        const ProcessRun remove = aptGet({QStringLiteral("remove"), QStringLiteral("pimpoly")});
        QVERIFY2(remove.exitCode == 0, qPrintable(remove.out));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/usr/bin/pimpoly")));
        QVERIFY(!QFileInfo::exists(entryPath));
        QVERIFY(!QFileInfo::exists(folder));
        const QSet<QString> broughtAlong = installedPackages() - before;
        if (!broughtAlong.isEmpty())
            aptGet(QStringList{QStringLiteral("purge")} + broughtAlong.values());
        QCOMPARE(installedPackages(), before);
    }
};

PIMPOLY_GUI_TEST_MAIN(TestDesktopPackage)
#include "tst_desktop_package.moc"
