/*
 * Grabs a Label and a QLabel with the same settings and compares the images pixel by pixel. Both
 * go through one helper, drawn(), so they get the same font, colours, alignment and size. The
 * program's font faces are loaded before the tests and held in a member. For text that looks like
 * markup the widths are compared instead, since there the two must differ.
 */
#include "TestSupport.h"

#include "platform/FontResources.h"
#include "platform/Label.h"
#include "rules/Book.h"

#include <QDir>

#include <memory>

// The label draws its text from a copy laid out once; what it draws is what a plain label with
// the same settings draws.
class TestLabel : public QObject
{
    Q_OBJECT

    std::unique_ptr<FontResources> fonts;

    // Puts the settings on the label, shows it and returns its picture, or a null image when the
    // window isn't exposed in time. The label stays shown, so a caller can grab it again or pass
    // it in with other settings.
    static QImage drawn(QLabel &label, const QString &text, int pointSize, bool bold,
                        Qt::Alignment align, QSize extra,
                        const QString &family = QStringLiteral("DejaVu Serif"))
    {
        QFont font(family);
        font.setPointSize(pointSize);
        font.setBold(bold);
        font.setStyleStrategy(QFont::PreferAntialias);
        label.setFont(font);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        palette.setColor(QPalette::Window, QColor(0xb2, 0xb2, 0xb2));
        label.setPalette(palette);
        label.setAutoFillBackground(true);
        label.setAlignment(align);
        label.setText(text);
        label.adjustSize();
        // Added after adjustSize(), so that extra is free room for the alignment to share out.
        // QSize() is -1 by -1 in Qt, not 0 by 0: rows that pass it get a label one pixel narrower
        // and lower than its size hint, both labels alike.
        label.resize(label.size() + extra);
        label.show();
        if (!QTest::qWaitForWindowExposed(&label))
            return {};
        return label.grab().toImage();
    }

private Q_SLOTS:
    // The program's own face, whose metrics are not whole pixels.
    void initTestCase()
    {
        QStringList files;
        const QDir faces(sampleBook() + QStringLiteral("/crimson_text"));
        for (const QString &name : faces.entryList({QStringLiteral("*.ttf")}))
            files << faces.filePath(name);
        // Without a face the "Crimson Text" rows would be drawn in a substitute font and could
        // still match, so an empty list stops the run.
        QVERIFY(!files.isEmpty());
        Book book(sampleBook());
        fonts = std::make_unique<FontResources>(book.names(), files);
    }

    void looksAsAPlainLabel_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("extra");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        for (const char *family : {"DejaVu Serif", "Crimson Text"}) {
            // Starts a row with its family already filled in; the values streamed after it must
            // follow the column order from text on.
            const auto row = [family](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", family, what) << QString::fromLatin1(family);
            };
            row("title, fitted") << "Pimpoly / Jar - Jar - Jaro" << 35 << true << left << QSize();
            row("page label") << "strana 2-3" << 12 << false << left << QSize();
            row("Czech letters, taller than its text")
                << "Příšerně žluťoučký kůň" << 14 << false << left << QSize(0, 7);
            row("centred in a wider label")
                << "strana 41" << 12 << true << int(Qt::AlignCenter) << QSize(33, 5);
            row("right and bottom") << "Hickety, Pickety" << 12 << false
                                    << int(Qt::AlignRight | Qt::AlignBottom) << QSize(21, 9);
            row("two lines: drawn as QLabel draws them")
                << "first line\nsecond line" << 12 << false << left << QSize();
            row("markup: shown as typed")
                << "<u>Mária</u> <b>4</b>" << 12 << false << left << QSize();
        }
    }

    void looksAsAPlainLabel()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        QFETCH(int, align);
        QFETCH(QSize, extra);
        QLabel plain;
        // A QLabel left at its default format would read the tags of the markup row, while Label
        // shows them as typed.
        plain.setTextFormat(Qt::PlainText);
        Label cached;
        const QImage expected =
            drawn(plain, text, pointSize, bold, Qt::Alignment(align), extra, family);
        // Checked first, as two null images compare equal and the test would pass with nothing
        // drawn.
        QVERIFY(!expected.isNull());
        // Drawn twice: from the copy just laid out and from the kept copy.
        QCOMPARE(drawn(cached, text, pointSize, bold, Qt::Alignment(align), extra, family),
                 expected);
        QCOMPARE(cached.grab().toImage(), expected);
    }

    // A name from the book that looks like markup is shown as typed, not read as markup.
    void markupShownAsTyped()
    {
        QLabel markup;
        Label label;
        const QString name = QStringLiteral("<u>Mária");
        const QImage read = drawn(markup, name, 12, false, Qt::AlignLeft | Qt::AlignVCenter, {});
        const QImage shown = drawn(label, name, 12, false, Qt::AlignLeft | Qt::AlignVCenter, {});
        // "<u>" takes room only where it is shown.
        QVERIFY(shown.width() > read.width());
    }

    // A new text or font is laid out anew.
    void followsItsTextAndFont()
    {
        QLabel plain;
        Label cached;
        // Only fills the label's kept copy; the image isn't used. If that copy outlived the change
        // of text, size and weight, the second drawing would still show "strana 1" at 12 points.
        drawn(cached, QStringLiteral("strana 1"), 12, false, Qt::AlignLeft | Qt::AlignVCenter, {});
        const QImage expected = drawn(plain, QStringLiteral("strana 12"), 13, true,
                                      Qt::AlignLeft | Qt::AlignVCenter, {});
        QCOMPARE(drawn(cached, QStringLiteral("strana 12"), 13, true,
                       Qt::AlignLeft | Qt::AlignVCenter, {}),
                 expected);
    }
};

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
