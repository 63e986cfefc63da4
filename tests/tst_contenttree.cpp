#include "TestFiles.h"

#include "rules/ContentTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Names in a content tree made on Windows: exact first, then the same name in another case.
class TestContentTree : public QObject
{
    Q_OBJECT

    // Makes the files (and their folders) of `paths` below `root`.
    static void makeTree(const QString &root, const QStringList &paths)
    {
        for (const QString &p : paths)
            QVERIFY(writeFile(root + QLatin1Char('/') + p));
    }

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: nothing matches, the path stays as asked
        QTest::addColumn<bool>("caseOnly");
        using L = QStringList;
        // clang-format off
        QTest::addRow("exact") << L{"MP3/list.txt"} << "MP3/list.txt" << "MP3/list.txt" << false;
        QTest::addRow("exact wins over a case twin") << L{"image/a.jpg", "image/A.jpg"} << "image/a.jpg" << "image/a.jpg" << false;
        QTest::addRow("file differs in case") << L{"MP3/List.txt"} << "MP3/list.txt" << "MP3/List.txt" << true;
        QTest::addRow("extension differs in case") << L{"MP3/01 Rain.MP3"} << "MP3/01 Rain.mp3" << "MP3/01 Rain.MP3" << true;
        QTest::addRow("folder differs in case") << L{"Image/jaroobr.jpg"} << "image/jaroobr.jpg" << "Image/jaroobr.jpg" << true;
        QTest::addRow("folders and file differ") << L{"ColoringBook/PREVIEW/01#1.png"} << "coloringbook/preview/01#1.png" << "ColoringBook/PREVIEW/01#1.png" << true;
        QTest::addRow("accented letters differ in case") << L{"MP3/09 ŘÍKANKA O ŽÁBĚ.mp3"} << "MP3/09 Říkanka o žábě.mp3" << "MP3/09 ŘÍKANKA O ŽÁBĚ.mp3" << true;
        QTest::addRow("several: fewest letters differing") << L{"MP3/LIST.TXT", "MP3/List.txt", "MP3/list.TXT"} << "MP3/list.txt" << "MP3/List.txt" << true;
        QTest::addRow("several, as many differing: code-unit order") << L{"x/ab", "x/aB", "x/Ab"} << "x/AB" << "x/Ab" << true;
        QTest::addRow("none") << L{"MP3/list2.txt"} << "MP3/list.txt" << "" << false;
        QTest::addRow("folder found, file not") << L{"Mp3/other.txt"} << "MP3/list.txt" << "" << false;
        QTest::addRow("accents are not ignored") << L{"MP3/01 Zaba.mp3"} << "MP3/01 Žába.mp3" << "" << false;
        // clang-format on
    }
    void find()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QFETCH(bool, caseOnly);
#ifdef Q_OS_WIN
        // Windows' file systems ignore letter case themselves: the name asked for opens as it
        // is, without a folder listed for it.
        if (!found.isEmpty())
            found = asked;
        caseOnly = false;
#endif
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        const QString root = dir.path() + QLatin1Char('/');

        // Absolute, and relative to the book's folder as the program asks: the same file.
        NameLookup lookup;
        const NameLookup::Found absolute = lookup.find(root + asked);
        QCOMPARE(absolute.exists, !found.isEmpty());
        QCOMPARE(absolute.path, found.isEmpty() ? root + asked : root + found);
        QCOMPARE(absolute.caseOnly, caseOnly);

        NameLookup inBook(dir.path());
        const NameLookup::Found relative = inBook.find(asked);
        QCOMPARE(relative.path, absolute.path);
        QCOMPARE(relative.exists, absolute.exists);
        QCOMPARE(relative.caseOnly, absolute.caseOnly);
    }

    // The choice does not depend on the order in which a folder is listed.
    void choiceIgnoresListingOrder()
    {
        const QStringList names{"LIST.TXT", "list.TXT", "List.txt", "LiSt.txt"};
        QStringList reversed = names;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(NameLookup::bestMatch("list.txt", names), QStringLiteral("List.txt"));
        QCOMPARE(NameLookup::bestMatch("list.txt", reversed), QStringLiteral("List.txt"));
    }

    // A folder is listed once until the listings are forgotten (once per showing).
    void eachFolderListedOnce()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows' file systems find a name in any letter case themselves: nothing is listed");
#endif
        QTemporaryDir dir;
        makeTree(dir.path(), {"Image/a.jpg", "Image/b.jpg", "Image/C.png", "mp3/x.mp3"});
        NameLookup lookup;
        const QString root = dir.path() + QLatin1Char('/');
        for (const char *name : {"a.jpg", "b.jpg", "c.png", "missing.png", "A.JPG"})
            QVERIFY(!lookup.resolve(root + "image/" + name).isEmpty());
        QCOMPARE(lookup.resolve(root + "MP3/x.mp3"), root + "mp3/x.mp3");
        // the root twice (image, MP3) is one listing; Image one more
        QCOMPARE(lookup.listingCount(), 2);
        lookup.forgetListings();
        QCOMPARE(lookup.resolve(root + "image/c.png"), root + "Image/C.png");
        QCOMPARE(lookup.listingCount(), 4);

        // Exact names list nothing at all.
        NameLookup exact;
        QCOMPARE(exact.resolve(root + "Image/C.png"), root + "Image/C.png");
        QCOMPARE(exact.listingCount(), 0);
    }

    // Which files are the book's own, that a playlist may not be saved over. In the paths, "book"
    // is the book's root and "out" a folder beside it; a link is "where -> what it points at".
    void ownFile_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("own"); // empty: not the book's
        using L = QStringList;
        const L book{"book/MP3/list.txt",
                     "book/MP3/01 Rain.mp3",
                     "book/image/jaroobr.jpg",
                     "book/coloringbook/01#1.png",
                     "book/coloringbook/preview/01#1.png",
                     "book/crimson_text/CrimsonText-Roman.ttf",
                     "book/mine.txt",
                     "out/x.txt"};
        // clang-format off
        QTest::addRow("the catalogue") << book << L() << "book/MP3/list.txt" << "MP3/list.txt";
        QTest::addRow("a recording") << book << L() << "book/MP3/01 Rain.mp3" << "MP3/01 Rain.mp3";
        QTest::addRow("a new file among the recordings") << book << L() << "book/MP3/playlist1.txt" << "MP3/playlist1.txt";
        QTest::addRow("a picture") << book << L() << "book/image/jaroobr.jpg" << "image/jaroobr.jpg";
        QTest::addRow("a colouring page") << book << L() << "book/coloringbook/01#1.png" << "coloringbook/01#1.png";
        QTest::addRow("a thumbnail") << book << L() << "book/coloringbook/preview/01#1.png" << "coloringbook/preview/01#1.png";
        QTest::addRow("a font") << book << L() << "book/crimson_text/CrimsonText-Roman.ttf" << "crimson_text/CrimsonText-Roman.ttf";
        QTest::addRow("the catalogue's name in another case") << L{"book/MP3/List.txt"} << L() << "book/MP3/list.txt" << "MP3/list.txt";
        QTest::addRow("the folder in another case") << L{"book/Mp3/list.txt"} << L() << "book/Mp3/list.txt" << "Mp3/list.txt";
        QTest::addRow("a case twin of a content folder") << L{"book/MP3/list.txt", "book/mp3/old.txt"} << L() << "book/mp3/new.txt" << "mp3/new.txt";
        QTest::addRow("through ..") << book << L() << "book/image/../MP3/list.txt" << "MP3/list.txt";
        QTest::addRow("the book through a link") << book << L{"link -> book"} << "link/MP3/list.txt" << "MP3/list.txt";
        QTest::addRow("a link to the catalogue") << book << L{"out/mine.txt -> book/MP3/list.txt"} << "out/mine.txt" << "MP3/list.txt";
        QTest::addRow("a link to a file not there yet") << book << L{"out/new.txt -> book/image/new.txt"} << "out/new.txt" << "image/new.txt";
        QTest::addRow("a link among the pictures to a file outside") << book << L{"book/image/x.txt -> out/x.txt"} << "book/image/x.txt" << "image/x.txt";
        QTest::addRow("a content folder on another disc") << L{"book/image/a.png", "out/disc/list.txt"} << L{"book/MP3 -> out/disc"} << "out/disc/list.txt" << "MP3/list.txt";
        QTest::addRow("a new file in the root") << book << L() << "book/playlist1.txt" << "";
        QTest::addRow("a file of the root") << book << L() << "book/mine.txt" << "";
        QTest::addRow("a folder of the root named like none") << book << L() << "book/old/MP3/list.txt" << "";
        QTest::addRow("another book's catalogue") << book + L{"out/MP3/list.txt"} << L() << "out/MP3/list.txt" << "";
        QTest::addRow("a link to a file outside") << book << L{"book/link.txt -> out/x.txt"} << "book/link.txt" << "";
        // clang-format on
    }
    void ownFile()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, links);
        QFETCH(QString, path);
        QFETCH(QString, own);
#ifdef Q_OS_WIN
        if (!links.isEmpty())
            QSKIP("a link made on Windows is a shortcut, which the file system does not follow");
#endif
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        for (const QString &link : links) {
            const QStringList ends = link.split(QStringLiteral(" -> "));
            QVERIFY(QFile::link(dir.filePath(ends[1]), dir.filePath(ends[0])));
        }
        NameLookup names;
        QCOMPARE(
            ContentTree::ownFile(dir.filePath(QStringLiteral("book")), dir.filePath(path), names)
                .value_or(QString()),
            own);

        // The book's own lookup, as the program has it, and the path reached through the book.
        const QString book = dir.filePath(QStringLiteral("book"));
        NameLookup inBook(book);
        QCOMPARE(ContentTree::ownFile(book, book + QStringLiteral("/../") + path, inBook)
                     .value_or(QString()),
                 own);
    }

    // Files that desktops add to folders are not content; the rest is, whatever it holds.
    void desktopFiles()
    {
        QTemporaryDir dir;
        const QStringList added = {"Thumbs.db",   "THUMBS.DB", "ehthumbs.db", "desktop.ini",
                                   "Desktop.INI", ".DS_Store", "._01#1.png",  ".hidden"};
        const QStringList content = {"01#1.png", "02#2.PNG", "desktop.ini.png", "notes.txt",
                                     "Thumbs.db.jpg"};
        for (const QString &name : added + content)
            QVERIFY(writeFile(dir.filePath(name), "x"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("old")));
        for (const QString &name : added)
            QVERIFY2(ContentTree::isDesktopFile(QFileInfo(dir.filePath(name))), qPrintable(name));
        QStringList listed;
        for (const QFileInfo &f : ContentTree::contentFiles(dir.path()))
            listed << f.fileName();
        QCOMPARE(listed, QStringList({"01#1.png", "02#2.PNG", "desktop.ini.png", "notes.txt",
                                      "Thumbs.db.jpg"}));
    }
};

QTEST_APPLESS_MAIN(TestContentTree)
#include "tst_contenttree.moc"
