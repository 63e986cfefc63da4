#include "DesktopEntry.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QImageReader>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QXmlStreamReader>

// What `cmake --install` puts on the desktop (the program, the sample book, the menu entry, the
// icons and the metainfo), and the Windows program's icon, manifest and resource script.
class TestDesktop : public QObject
{
    Q_OBJECT

    const QString appId = QStringLiteral("cz.pimpoly.Pimpoly");
    const QString build = QStringLiteral(PIMPOLY_BUILD_DIR);
    const QString source = QStringLiteral(PIMPOLY_SOURCE_DIR);

    // A tool run to its end, with all it said in `out`.
    static ProcessRun run(const QString &program, const QStringList &args,
                          const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        ProcessSetup setup;
        setup.environment = env;
        setup.mergedChannels = true;
        setup.timeout = 120000;
        return runProcess(program, args, setup);
    }

    // Every element of an XML file, by local name: its attributes and text, in file order.
    struct XmlElement
    {
        QString name;
        QXmlStreamAttributes attributes;
        QString text;
    };
    static QList<XmlElement> xmlElements(const QString &path, QString *error)
    {
        QList<XmlElement> elements;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = f.errorString();
            return elements;
        }
        QXmlStreamReader xml(&f);
        QList<int> open;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                open.append(int(elements.size()));
                elements.append({xml.name().toString(), xml.attributes(), QString()});
            } else if (xml.isEndElement()) {
                open.removeLast();
            } else if (xml.isCharacters() && !open.isEmpty()) {
                elements[open.last()].text += xml.text();
            }
        }
        if (xml.hasError())
            *error = xml.errorString();
        return elements;
    }
    static QString firstText(const QList<XmlElement> &elements, const QString &name)
    {
        for (const XmlElement &e : elements)
            if (e.name == name)
                return e.text.trimmed();
        return {};
    }

    // One image of an .ico file as its directory describes it.
    struct IconEntry
    {
        int size;
        int bitCount;
        bool png;
    };

    static QList<IconEntry> iconDirectory(const QByteArray &ico)
    {
        QList<IconEntry> entries;
        if (ico.size() < 6 || qFromLittleEndian<quint16>(ico.constData() + 2) != 1)
            return entries;
        const int count = qFromLittleEndian<quint16>(ico.constData() + 4);
        for (int i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
            const char *e = ico.constData() + 6 + 16 * i;
            const int size = quint8(e[0]) == 0 ? 256 : quint8(e[0]);
            const quint32 offset = qFromLittleEndian<quint32>(e + 12);
            entries.append({size, qFromLittleEndian<quint16>(e + 6),
                            ico.mid(offset, 4) == QByteArray("\x89PNG", 4)});
        }
        return entries;
    }

    QString icoPath() const { return build + QStringLiteral("/packaging/windows/pimpoly.ico"); }
    QString drawnIcon(int size) const
    {
        return build + QStringLiteral("/src/art/pictures/icon_%1.png").arg(size);
    }
    QString windowsFile(const QString &name) const
    {
        return source + QStringLiteral("/packaging/windows/") + name;
    }

    // One installation into a prefix of its own, for the tests that only read or run it.
    QTemporaryDir installation;
    QString installedPrefix() const { return installation.filePath(QStringLiteral("prefix")); }
    QString installedEntry() const
    {
        return installedPrefix() + QStringLiteral("/share/applications/") + appId +
               QStringLiteral(".desktop");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(build + QStringLiteral("/src/pimpoly")).isExecutable(),
                 "the program is not built");
        QVERIFY(installation.isValid());
        const ProcessRun install =
            run(QStringLiteral(PIMPOLY_CMAKE), {QStringLiteral("--install"), build,
                                                QStringLiteral("--prefix"), installedPrefix()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out));
    }

    // The menu entry starts the program in the installed book, wherever the prefix puts it,
    // also when the tree is staged in another folder first (as the Debian package is).
    void installedTree_data()
    {
        QTest::addColumn<QString>("prefix"); // "" for a folder in the temporary directory
        QTest::addColumn<bool>("staged");    // installed into DESTDIR=<temporary directory>
        QTest::addRow("own prefix") << QString() << false;
        QTest::addRow("staged for /usr") << QStringLiteral("/usr") << true;
        QTest::addRow("staged for /opt/pimpoly") << QStringLiteral("/opt/pimpoly") << true;
    }
    void installedTree()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, staged);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        if (prefix.isEmpty())
            prefix = tmp.filePath(QStringLiteral("prefix"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DESTDIR"));
        if (staged)
            env.insert(QStringLiteral("DESTDIR"), tmp.path());
        const ProcessRun install =
            run(QStringLiteral(PIMPOLY_CMAKE),
                {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix}, env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.out));
        const QString root = staged ? tmp.path() + prefix : prefix;

        QVERIFY(QFileInfo(root + QStringLiteral("/bin/pimpoly")).isExecutable());
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/share/pimpoly/MP3/list.txt")));
        QVERIFY(QFileInfo(root + QStringLiteral("/share/pimpoly/crimson_text")).isDir());

        const QString desktopFile =
            root + QStringLiteral("/share/applications/") + appId + QStringLiteral(".desktop");
        const QMap<QString, QString> entry = desktopEntry(desktopFile);
        QCOMPARE(entry.value(QStringLiteral("Path")), prefix + QStringLiteral("/share/pimpoly"));
        // Started from the menu the program gets no argument. The entry claims no file type,
        // folders least of all: a folder reaches it only when the user gives it one.
        QString execError;
        QCOMPARE(desktopExec(entry, {}, desktopFile, &execError), QStringList{"pimpoly"});
        QVERIFY2(!entry.contains(QStringLiteral("MimeType")),
                 qPrintable(entry.value(QStringLiteral("MimeType"))));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Pimpoly"));
        QVERIFY(!entry.value(QStringLiteral("Comment[cs]")).isEmpty());
        // The install log names the entry, as it names every other file.
        QVERIFY2(install.out.contains(desktopFile), qPrintable(install.out));

        // The icon the entry names, in every size of the hicolor theme.
        const QString icon = entry.value(QStringLiteral("Icon"));
        QCOMPARE(icon, appId);
        const QString hicolor = root + QStringLiteral("/share/icons/hicolor/");
        for (int size : {16, 32, 48, 256}) {
            const QImage image(hicolor + QStringLiteral("%1x%1/apps/").arg(size) + icon +
                               QStringLiteral(".png"));
            QCOMPARE(image.size(), QSize(size, size));
        }
        QSvgRenderer scalable(hicolor + QStringLiteral("scalable/apps/") + icon +
                              QStringLiteral(".svg"));
        QVERIFY(scalable.isValid());

        // The metainfo launches this entry.
        const QString metainfoFile =
            root + QStringLiteral("/share/metainfo/") + appId + QStringLiteral(".metainfo.xml");
        QString error;
        const QList<XmlElement> metainfo = xmlElements(metainfoFile, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(firstText(metainfo, QStringLiteral("id")), appId);
        QCOMPARE(firstText(metainfo, QStringLiteral("launchable")),
                 QFileInfo(desktopFile).fileName());
        // Its newest release, listed first, is the one being installed.
        const auto release =
            std::find_if(metainfo.begin(), metainfo.end(),
                         [](const XmlElement &e) { return e.name == QLatin1String("release"); });
        QVERIFY(release != metainfo.end());
        QCOMPARE(release->attributes.value(QStringLiteral("version")),
                 QStringLiteral(PIMPOLY_VERSION));

        const ProcessRun desktopCheck = run(QStringLiteral("desktop-file-validate"), {desktopFile});
        QVERIFY2(desktopCheck.exitCode == 0 && desktopCheck.out.isEmpty(),
                 qPrintable(desktopCheck.out));
        const ProcessRun metainfoCheck = run(
            QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("--strict"), metainfoFile});
        QVERIFY2(metainfoCheck.exitCode == 0, qPrintable(metainfoCheck.out));
    }

    // A Czech or Slovak desktop shows the menu entry and the software centre's page in its own
    // language: the entry has the language's keys, and the metainfo gives each of its texts (the
    // summary, every paragraph and list item) in the language right after the English one.
    void translatedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("keys"); // of the entry, each with [language]
        QTest::addRow("Czech") << "cs" << QStringList{"GenericName", "Comment", "Keywords"};
        QTest::addRow("Slovak") << "sk"
                                << QStringList{"Name", "GenericName", "Comment", "Keywords"};
    }
    void translatedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, keys);
        const QMap<QString, QString> entry = desktopEntry(installedEntry());
        for (const QString &key : keys) {
            const QString localized = key + QLatin1Char('[') + language + QLatin1Char(']');
            QVERIFY2(!entry.value(localized).trimmed().isEmpty(), qPrintable(localized));
        }

        QString error;
        const QList<XmlElement> metainfo =
            xmlElements(installedPrefix() + QStringLiteral("/share/metainfo/") + appId +
                            QStringLiteral(".metainfo.xml"),
                        &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Each English text with the languages of the texts that follow it, up to the next one.
        QList<QPair<QString, QStringList>> texts;
        for (const XmlElement &e : metainfo) {
            if (e.name != QLatin1String("summary") && e.name != QLatin1String("p") &&
                e.name != QLatin1String("li"))
                continue;
            const QString lang = e.attributes.value(QStringLiteral("xml:lang")).toString();
            if (lang.isEmpty()) {
                texts.append({e.text.simplified(), {}});
                continue;
            }
            QVERIFY2(!texts.isEmpty(), qPrintable(lang + QStringLiteral(": ") + e.text));
            QVERIFY2(!e.text.trimmed().isEmpty(),
                     qPrintable(lang + QStringLiteral(" after ") + texts.last().first));
            texts.last().second.append(lang);
        }
        QVERIFY(!texts.isEmpty());
        for (const auto &[english, languages] : texts)
            QVERIFY2(languages.count(language) == 1, qPrintable(english));
    }

    // The installed program starts in the entry's folder and stays up without a word.
    void installedProgramStarts()
    {
        const QMap<QString, QString> entry = desktopEntry(installedEntry());
        const QStringList command = desktopExec(entry, {});
        QCOMPARE(command.size(), 1);

        QTemporaryDir runtime;
        ProcessSetup menu;
        QVERIFY(giveRuntimeFolder(menu.environment, runtime));
        menu.workingDirectory = entry.value(QStringLiteral("Path"));
        const StayedUp program = startAndLeave(
            installedPrefix() + QStringLiteral("/bin/") + command.first(), {}, menu, 4000);
        QVERIFY2(program.stayedUp, qPrintable(program.account));
        QCOMPARE(program.said, QStringList());
    }

    // A folder given to the entry (dropped on the launcher, "Open with" in a file manager) reaches
    // the program as its one argument, whatever its name holds, while the working directory stays
    // the installed book. A stand-in for the program records what it is given.
    void launcherPassesFolder_data()
    {
        QTest::addColumn<QString>("folder"); // made in a temporary directory; empty: none given
        // clang-format off
        QTest::addRow("none: the sample book") << QString();
        QTest::addRow("a book folder") << "Pimpoly";
        QTest::addRow("spaces, quotes, a dollar, Czech letters") << "Říkanky pro \"Aničku\" $HOME 100%";
        QTest::addRow("a backslash, apostrophes, a field code") << "a\\b 'c' %f";
        // clang-format on
    }
    void launcherPassesFolder()
    {
        QFETCH(QString, folder);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QStringList given;
        if (!folder.isEmpty()) {
            given << tmp.filePath(folder);
            QVERIFY(QDir().mkpath(given.first()));
        }
        // The stand-in writes its working directory and its arguments, each ended by a zero byte,
        // into a file that appears whole.
        const QString standIns = tmp.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(standIns));
        const QString recordPath = tmp.filePath(QStringLiteral("record"));
        QFile standIn(standIns + QStringLiteral("/pimpoly"));
        QVERIFY(writeFile(standIn.fileName(),
                          QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$PWD\" \"$@\" > '%1.part' && "
                                         "mv '%1.part' '%1'\n")
                              .arg(recordPath)
                              .toUtf8()));
        QVERIFY(standIn.setPermissions(standIn.permissions() | QFile::ExeOwner));
        const QStringList expected =
            QStringList{installedPrefix() + QStringLiteral("/share/pimpoly")} + given;
        auto recorded = [&recordPath] {
            QFile record(recordPath);
            if (!record.open(QIODevice::ReadOnly))
                return QStringList{QStringLiteral("(nothing recorded)")};
            QStringList got = QString::fromUtf8(record.readAll()).split(QLatin1Char('\0'));
            got.removeLast(); // after the last zero byte
            return got;
        };

        const QMap<QString, QString> entry = desktopEntry(installedEntry());
        QString error;
        const QStringList command = desktopExec(entry, given, installedEntry(), &error);
        QVERIFY2(!command.isEmpty(), qPrintable(error));
        // The command names the installed program, found on the search path.
        QVERIFY(QFileInfo(installedPrefix() + QStringLiteral("/bin/") + command.first())
                    .isExecutable());
        QCOMPARE(QStandardPaths::findExecutable(command.first(), {standIns}), standIn.fileName());

        ProcessSetup menu;
        menu.workingDirectory = entry.value(QStringLiteral("Path"));
        QCOMPARE(runProcess(standIn.fileName(), command.mid(1), menu).exitCode, 0);
        QCOMPARE(recorded(), expected);

        // GLib's launcher, which file managers use for "Open with", starts the same.
        if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty()) {
            qInfo("gio is missing: GLib's launcher is not asked");
            return;
        }
        QVERIFY(QFile::remove(recordPath));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   standIns + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        const ProcessRun gio =
            run(QStringLiteral("gio"),
                QStringList{QStringLiteral("launch"), installedEntry()} + given, env);
        QVERIFY2(gio.exitCode == 0, qPrintable(gio.out));
        // The launcher does not wait for what it started.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recordPath), 30000);
        QCOMPARE(recorded(), expected);
    }

    // Every installed file has its licence in the package's copyright file, in Debian's
    // machine-readable format: the font family the SIL Open Font License, everything else (the
    // program, the tools, the sample book we made) the GPL; each licence named has its text.
    void copyrightCoversInstalledFiles()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), tmp.path());
        const ProcessRun install = run(QStringLiteral(PIMPOLY_CMAKE),
                                       {QStringLiteral("--install"), build,
                                        QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                       env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.out));

        QFile file(tmp.filePath(QStringLiteral("usr/share/doc/pimpoly/copyright")));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Paragraphs of fields; a line that starts with a space continues the field before it.
        QList<QMap<QString, QString>> paragraphs(1);
        QString field;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty()) {
                if (!paragraphs.last().isEmpty())
                    paragraphs.append(QMap<QString, QString>());
            } else if (line.startsWith(QLatin1Char(' '))) {
                QVERIFY2(!field.isEmpty(), qPrintable(line));
                paragraphs.last()[field] += QLatin1Char('\n') + line.mid(1);
            } else {
                QVERIFY2(line.contains(QLatin1String(": ")), qPrintable(line));
                field = line.section(QLatin1String(": "), 0, 0);
                paragraphs.last()[field] = line.section(QLatin1String(": "), 1);
            }
        }
        if (paragraphs.last().isEmpty())
            paragraphs.removeLast();
        QVERIFY(paragraphs.size() > 1);
        QCOMPARE(paragraphs.first().value(QStringLiteral("Format")),
                 QStringLiteral("https://www.debian.org/doc/packaging-manuals/"
                                "copyright-format/1.0/"));

        // The Files paragraphs as patterns ("*" matches any text, "/" too; "?" one character) with
        // their licence; the licence texts by name.
        QList<QPair<QRegularExpression, QString>> files;
        QMap<QString, QString> texts;
        for (const auto &p : paragraphs.mid(1)) {
            const QString license = p.value(QStringLiteral("License"));
            const QString name = license.section(QLatin1Char('\n'), 0, 0);
            if (license.contains(QLatin1Char('\n')))
                texts.insert(name, license.section(QLatin1Char('\n'), 1));
            if (!p.contains(QStringLiteral("Files")))
                continue;
            QVERIFY2(!p.value(QStringLiteral("Copyright")).isEmpty(), qPrintable(name));
            for (const QString &glob :
                 p.value(QStringLiteral("Files"))
                     .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                QString pattern = QRegularExpression::escape(glob);
                pattern.replace(QLatin1String("\\*"), QLatin1String(".*"));
                pattern.replace(QLatin1String("\\?"), QLatin1String("."));
                files.append(
                    {QRegularExpression(QRegularExpression::anchoredPattern(pattern)), name});
            }
        }

        int fonts = 0;
        QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(tmp.path()).relativeFilePath(it.next());
            QString license; // the last paragraph that matches wins
            for (const auto &[pattern, name] : files)
                if (pattern.match(path).hasMatch())
                    license = name;
            const bool font = path.startsWith(QLatin1String("usr/share/pimpoly/crimson_text/"));
            fonts += font;
            QVERIFY2(license == (font ? QLatin1String("OFL-1.1") : QLatin1String("GPL-3+")),
                     qPrintable(path + QStringLiteral(": ") + license));
            QVERIFY2(!texts.value(license).trimmed().isEmpty(), qPrintable(license));
        }
        QVERIFY(fonts > 0);
    }

    // Documents are installed gzipped as Debian wants them (at the best compression, with no file
    // name and no time in the header, so that the same source gives the same bytes), and each names
    // the version being installed.
    void compressedDocuments_data()
    {
        QTest::addColumn<QString>("path");    // below the prefix
        QTest::addColumn<QString>("version"); // the line that names the version
        // clang-format off
        QTest::addRow("changelog") << "share/doc/pimpoly/changelog.gz" << "^pimpoly \\(" PIMPOLY_VERSION "\\) \\w+; urgency=\\w+$";
        QTest::addRow("pimpoly(1)") << "share/man/man1/pimpoly.1.gz" << "^\\.TH PIMPOLY 1 \"[^\"]+\" \"pimpoly " PIMPOLY_VERSION "\"";
        QTest::addRow("pimpoly-check(1)") << "share/man/man1/pimpoly-check.1.gz" << "^\\.TH PIMPOLY-CHECK 1 \"[^\"]+\" \"pimpoly " PIMPOLY_VERSION "\"";
        // clang-format on
    }
    void compressedDocuments()
    {
        QFETCH(QString, path);
        QFETCH(QString, version);
        QFile file(installedPrefix() + QLatin1Char('/') + path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray gz = file.readAll();
        QVERIFY(gz.size() > 10);
        QCOMPARE(gz.left(3), QByteArray("\x1f\x8b\x08"));             // gzip, deflate
        QCOMPARE(quint8(gz[3]) & 0x08, 0);                            // no file name
        QCOMPARE(qFromLittleEndian<quint32>(gz.constData() + 4), 0u); // no time
        QCOMPARE(quint8(gz[8]), quint8(2));                           // the best compression
        const ProcessRun text =
            run(QStringLiteral("gzip"), {QStringLiteral("-dc"), file.fileName()});
        QCOMPARE(text.exitCode, 0);
        const QRegularExpression line(version, QRegularExpression::MultilineOption);
        QVERIFY2(line.match(text.out).hasMatch(), qPrintable(text.out.left(300)));
    }

    // The manual pages format without a word from man and groff (Debian's check runs the same
    // command), and their NAME line gives the short description that whatis shows.
    void manualPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("pimpoly") << "pimpoly";
        QTest::addRow("pimpoly-check") << "pimpoly-check";
    }
    void manualPages()
    {
        QFETCH(QString, name);
        for (const char *tool : {"man", "lexgrog"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not available").arg(QLatin1String(tool))));
        const QString page =
            installedPrefix() + QStringLiteral("/share/man/man1/") + name + QStringLiteral(".1.gz");
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        env.insert(QStringLiteral("MANROFFSEQ"), QString());
        ProcessSetup manual;
        manual.environment = env;
        const ProcessRun man =
            runProcess(QStringLiteral("man"),
                       {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                        QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), page},
                       manual);
        QCOMPARE(man.exitCode, 0);
        QCOMPARE(man.err, QString());
        QVERIFY(!man.out.isEmpty());

        const ProcessRun whatis = run(QStringLiteral("lexgrog"), {page}, env);
        QCOMPARE(whatis.exitCode, 0);
        QVERIFY2(whatis.out.contains(QStringLiteral(": \"") + name + QStringLiteral(" - ")),
                 qPrintable(whatis.out));
    }

    // pimpoly-check's command line: help and version, wrong use, and a check. In the arguments,
    // "{book}" stands for the installed sample book and "{empty}" for an empty folder.
    void checkerCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // patterns that standard output and error match
        QTest::addColumn<QString>("err");
        const QString help =
            QStringLiteral("^Usage: pimpoly-check \\[options\\] folder\\n(.*\\n)*Warnings and "
                           "notes do not "
                           "fail the check\\.\\n(.*\\n)*  -h, --help .*\\n  -v, --version .*\\n");
        // clang-format off
        QTest::addRow("--help") << QStringList{"--help"} << 0 << help << "^$";
        QTest::addRow("-h") << QStringList{"-h"} << 0 << help << "^$";
        QTest::addRow("--help with a folder") << QStringList{"{book}", "--help"} << 0 << help << "^$";
        // clang-format on
        const QString version = QStringLiteral("^pimpoly-check " PIMPOLY_VERSION "\\n$");
        // clang-format off
        QTest::addRow("--version") << QStringList{"--version"} << 0 << version << "^$";
        QTest::addRow("-v") << QStringList{"-v"} << 0 << version << "^$";
        QTest::addRow("no folder") << QStringList{} << 2 << "^$" << "^usage: pimpoly-check ";
        QTest::addRow("two folders") << QStringList{"{book}", "{book}"} << 2 << "^$" << "^usage: pimpoly-check ";
        QTest::addRow("unknown option") << QStringList{"--bogus", "{book}"} << 2 << "^$" << "^pimpoly-check: Unknown option 'bogus'\\.\\nusage: pimpoly-check ";
        QTest::addRow("not a folder") << QStringList{"{book}/MP3/list.txt"} << 2 << "^$" << "^pimpoly-check: .*/MP3/list\\.txt is not a folder\\n$";
        QTest::addRow("the sample book") << QStringList{"{book}"} << 0 << "^$" << "^$";
        QTest::addRow("after --") << QStringList{"--", "{book}"} << 0 << "^$" << "^$";
        QTest::addRow("an empty folder") << QStringList{"{empty}"} << 1 << "(^|\\n)[^\\n]*/MP3/list\\.txt(:\\d+)?: " << "^$";
        // clang-format on
    }
    void checkerCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        for (QString &a : args) {
            a.replace(QStringLiteral("{book}"),
                      installedPrefix() + QStringLiteral("/share/pimpoly"));
            a.replace(QStringLiteral("{empty}"), empty.path());
        }
        const ProcessRun checker =
            runProcess(installedPrefix() + QStringLiteral("/bin/pimpoly-check"), args);
        QVERIFY2(QRegularExpression(out).match(checker.out).hasMatch(), qPrintable(checker.out));
        QVERIFY2(QRegularExpression(err).match(checker.err).hasMatch(), qPrintable(checker.err));
        QCOMPARE(checker.exitCode, exitCode);
    }

    // Every option that pimpoly-check's help lists has its place in the manual page.
    void checkerOptionsInManualPage()
    {
        const ProcessRun help = run(installedPrefix() + QStringLiteral("/bin/pimpoly-check"),
                                    {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        const ProcessRun page =
            run(QStringLiteral("gzip"),
                {QStringLiteral("-dc"), installedPrefix() + QStringLiteral("/share/man/man1/") +
                                            QStringLiteral("pimpoly-check.1.gz")});
        QCOMPARE(page.exitCode, 0);
        const QRegularExpression option(QStringLiteral("^  (-\\w), (--[\\w-]+) "),
                                        QRegularExpression::MultilineOption);
        int options = 0;
        for (auto it = option.globalMatch(help.out); it.hasNext(); ++options) {
            const QRegularExpressionMatch m = it.next();
            // As the page's OPTIONS section writes them: .BR \-h ", " \-\-help
            QString entry = QStringLiteral(".BR %1 \", \" %2").arg(m.captured(1), m.captured(2));
            entry.replace(QLatin1Char('-'), QLatin1String("\\-"));
            QVERIFY2(page.out.contains(entry), qPrintable(entry));
        }
        QVERIFY(options > 0);
    }

    // The Windows icon holds each drawn picture in 32-bit colour, in 256 colours and in the 16
    // colours of the standard palette; the transparent parts stay transparent in all three.
    void windowsIcon()
    {
        QFile file(icoPath());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(icoPath()));
        const QList<IconEntry> entries = iconDirectory(file.readAll());
        QImageReader reader(icoPath(), "ico");
        QCOMPARE(reader.imageCount(), entries.size());

        const QList<QRgb> windows16 = {
            qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        QSet<QPair<int, int>> found;
        for (int i = 0; i < entries.size(); ++i) {
            const IconEntry &e = entries[i];
            found.insert({e.size, e.bitCount});
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = QImage(drawnIcon(e.size)).convertToFormat(QImage::Format_ARGB32);
            const QByteArray what =
                QStringLiteral("%1 px, %2 bits").arg(e.size).arg(e.bitCount).toLatin1();
            QVERIFY2(image.size() == drawn.size(), what);
            // Windows wants the largest true-colour image as PNG and bitmaps for the others.
            QCOMPARE(e.png, e.size == 256 && e.bitCount == 32);
            if (e.bitCount == 32) {
                QVERIFY2(image == drawn, what);
                continue;
            }
            QSet<QRgb> colours;
            qint64 difference = 0, opaque = 0;
            for (int y = 0; y < e.size; ++y)
                for (int x = 0; x < e.size; ++x) {
                    const QRgb p = image.pixel(x, y), d = drawn.pixel(x, y);
                    QVERIFY2(qAlpha(p) == (qAlpha(d) < 128 ? 0 : 255), what);
                    if (qAlpha(p) == 0)
                        continue;
                    colours.insert(p);
                    ++opaque;
                    difference += qAbs(qRed(p) - qRed(d)) + qAbs(qGreen(p) - qGreen(d)) +
                                  qAbs(qBlue(p) - qBlue(d));
                }
            if (e.bitCount == 4) {
                for (QRgb c : colours)
                    QVERIFY2(windows16.contains(c | 0xff000000), what);
            } else {
                QVERIFY2(colours.size() <= 256, what);
                // The palette follows the picture's own colours: close to it on average.
                QVERIFY2(difference / (3 * opaque) <= 4, what);
            }
        }
        QSet<QPair<int, int>> expected;
        for (int size : {256, 48, 32, 16})
            for (int bits : {32, 8, 4})
                expected.insert({size, bits});
        QCOMPARE(found, expected);
    }

    // The manifest is well-formed XML and declares what the Windows program needs.
    void windowsManifest_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute"); // empty: the element's text
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::addRow("per-monitor DPI awareness") << "dpiAware" << "" << "True/PM";
        QTest::addRow("common controls 6") << "assemblyIdentity" << "version" << "6.0.0.0";
        QTest::addRow("common controls' name") << "assemblyIdentity" << "name" << "Microsoft.Windows.Common-Controls";
        QTest::addRow("runs as the invoking user") << "requestedExecutionLevel" << "level" << "asInvoker";
        QTest::addRow("Windows Vista") << "supportedOS" << "Id" << "{e2011457-1546-43c5-a5fe-008deee3d3f0}";
        QTest::addRow("Windows 7") << "supportedOS" << "Id" << "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
        QTest::addRow("Windows 8") << "supportedOS" << "Id" << "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}";
        QTest::addRow("Windows 8.1") << "supportedOS" << "Id" << "{1f676c76-80e1-4239-95bb-83d0f6d0da78}";
        QTest::addRow("Windows 10") << "supportedOS" << "Id" << "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";
        // clang-format on
    }
    void windowsManifest()
    {
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        const QString manifest = windowsFile(QStringLiteral("pimpoly.manifest"));
        if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
            const ProcessRun lint =
                run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), manifest});
            QVERIFY2(lint.exitCode == 0, qPrintable(lint.out));
        }
        QString error;
        const QList<XmlElement> elements = xmlElements(manifest, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList seen;
        for (const XmlElement &e : elements)
            if (e.name == element)
                seen << (attribute.isEmpty() ? e.text.trimmed()
                                             : e.attributes.value(attribute).toString());
        QVERIFY2(seen.contains(value), qPrintable(seen.join(QLatin1String(", "))));
    }

    // The resource script names the icon the build packs and the manifest above.
    void windowsResourceScript()
    {
        QFile rc(windowsFile(QStringLiteral("pimpoly.rc")));
        QVERIFY(rc.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(rc.readAll());
        const QRegularExpression icon(QStringLiteral("^IDI_ICON1\\s+ICON\\s+\"([^\"]+)\""),
                                      QRegularExpression::MultilineOption);
        const QRegularExpression manifest(QStringLiteral("^1\\s+24\\s+\"([^\"]+)\""),
                                          QRegularExpression::MultilineOption);
        QCOMPARE(icon.match(text).captured(1), QFileInfo(icoPath()).fileName());
        QCOMPARE(manifest.match(text).captured(1), QStringLiteral("pimpoly.manifest"));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
