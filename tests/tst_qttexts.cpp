/*
 * Checks the Czech and Slovak wording of Qt's standard buttons, of the open and save file dialogs,
 * and of the question asked before a file is replaced. Each test creates a Translations object for
 * its row's language first and keeps it until the texts have been read. The file dialogs block
 * their caller, so the tests arm whenUp beforehand: its step runs while the dialog is up, copies
 * the texts into the test's local variables and closes the dialog. The comparisons follow once the
 * blocking call has returned.
 */
#include "TestSupport.h"

#include "platform/FileDialogs.h"
#include "platform/Translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// QTest keeps column values by their meta-type; this lets Language be used in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Language)

// Qt's own texts in the program's dialogs are in the program's language, from Qt's translations
// loaded at start (and, for Slovak, what they lack from the program's supplement).
class TestQtTexts : public QObject
{
    Q_OBJECT

    // Runs `step` on the next modal dialog of type T as soon as it is up.
    template <typename T> static void whenUp(std::function<void(T *)> step)
    {
        // Must be armed before the call that opens the dialog, since that call returns only when
        // the dialog closes. With no modal widget up, or one of another type, the cast gives null
        // and the timer tries again 20 ms later.
        auto *timer = new QTimer(qApp);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, timer, [timer, step] {
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
                timer->deleteLater();
                // Stopped before the step runs: a step may open a nested event loop, as the click
                // on Save in replaceQuestion does, and a running timer would start the same step
                // again there.
                timer->stop();
                step(dialog);
            }
        });
        timer->start();
    }

    // What the user reads in a dialog: its labels and buttons, without access-key marks.
    static QStringList visibleTexts(QWidget *dialog)
    {
        QStringList texts;
        // Hidden or empty widgets are left out. text() returns a copy, so removing the mark
        // ("&Save" gives "Save") leaves the dialog unchanged.
        for (auto *label : dialog->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text().remove(QLatin1Char('&'));
        for (auto *button : dialog->findChildren<QPushButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                texts << button->text().remove(QLatin1Char('&'));
        return texts;
    }

private Q_SLOTS:
    void standardButtons_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        const Language cs = Language::Czech, sk = Language::Slovak;
        // clang-format off
        QTest::addRow("cancel") << cs << int(QDialogButtonBox::Cancel) << "Zrušit";
        QTest::addRow("yes") << cs << int(QDialogButtonBox::Yes) << "Ano";
        QTest::addRow("no") << cs << int(QDialogButtonBox::No) << "Ne";
        QTest::addRow("open") << cs << int(QDialogButtonBox::Open) << "Otevřít";
        QTest::addRow("save") << cs << int(QDialogButtonBox::Save) << "Uložit";
        QTest::addRow("close") << cs << int(QDialogButtonBox::Close) << "Zavřít";
        QTest::addRow("sk cancel") << sk << int(QDialogButtonBox::Cancel) << "Zrušiť";
        QTest::addRow("sk yes") << sk << int(QDialogButtonBox::Yes) << "Áno";
        QTest::addRow("sk no") << sk << int(QDialogButtonBox::No) << "Nie";
        QTest::addRow("sk open") << sk << int(QDialogButtonBox::Open) << "Otvoriť";
        QTest::addRow("sk save") << sk << int(QDialogButtonBox::Save) << "Uložiť";
        QTest::addRow("sk close") << sk << int(QDialogButtonBox::Close) << "Zavrieť";
        QTest::addRow("sk ok") << sk << int(QDialogButtonBox::Ok) << "OK";
        // clang-format on
    }
    void standardButtons()
    {
        QFETCH(Language, language);
        const Translations words(language, Translations::QtTexts::Included);
        QVERIFY(words.complete());
        QFETCH(int, button);
        // The column holds the button as an int; the cast restores the enum value for both making
        // the box and finding its button.
        const auto which = QDialogButtonBox::StandardButton(button);
        QDialogButtonBox box(which);
        QTEST(box.button(which)->text().remove(QLatin1Char('&')), "text");
    }

    // The magic box's open and save dialogs.
    void fileDialogs_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("filter");
        const Language cs = Language::Czech, sk = Language::Slovak;
        // clang-format off
        QTest::addRow("open a playlist") << cs << false << QStringList({"Hledat v:", "Název souboru:", "Soubory typu:", "Otevřít", "Zrušit"}) << "Text file (*.txt)";
        QTest::addRow("save a playlist") << cs << true << QStringList({"Hledat v:", "Název souboru:", "Soubory typu:", "Uložit", "Zrušit"}) << "Text file (*.txt)";
        QTest::addRow("sk open a playlist") << sk << false << QStringList({"Hľadať v:", "Názov súboru:", "Súbory typu:", "Otvoriť", "Zrušiť"}) << "Textový súbor (*.txt)";
        QTest::addRow("sk save a playlist") << sk << true << QStringList({"Hľadať v:", "Názov súboru:", "Súbory typu:", "Uložiť", "Zrušiť"}) << "Textový súbor (*.txt)";
        // clang-format on
    }
    void fileDialogs()
    {
        QFETCH(Language, language);
        QFETCH(bool, save);
        QFETCH(QStringList, texts);
        QFETCH(QString, filter);
        const Translations words(language, Translations::QtTexts::Included);
        QStringList seen;
        QStringList filters;
        whenUp<QFileDialog>([&seen, &filters](QFileDialog *dialog) {
            seen = visibleTexts(dialog);
            filters = dialog->nameFilters();
            // Rejecting ends the blocking call below, which then has to return an empty name.
            dialog->reject();
        });
        FileDialogs dialogs;
        const QString chosen = save ? dialogs.saveFileName(nullptr, QStringLiteral("playlist1.txt"))
                                    : dialogs.openFileName(nullptr);
        QVERIFY(chosen.isEmpty());
        // The dialog may show further texts; a failure prints everything that was seen. The
        // filters, by contrast, must be exactly the one expected.
        for (const QString &text : texts)
            QVERIFY2(seen.contains(text), qPrintable(seen.join(QLatin1String(" | "))));
        QCOMPARE(filters, QStringList(filter));
    }

    // Saving over a playlist that exists asks first, in the program's language.
    void replaceQuestion_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::addRow("Czech") << Language::Czech << "již existuje" << QStringList({"Ano", "Ne"});
        // Listed in sorted order, by character code: "N" (U+004E) comes before "Á" (U+00C1).
        QTest::addRow("Slovak") << Language::Slovak << "už existuje" << QStringList({"Nie", "Áno"});
    }
    void replaceQuestion()
    {
        QFETCH(Language, language);
        const Translations words(language, Translations::QtTexts::Included);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        // The file has to exist already, or saving under its name would raise no question.
        QVERIFY(writeFile(path));

        QString asked;
        QStringList buttons;
        whenUp<QFileDialog>([&](QFileDialog *dialog) {
            // Armed before the click on Save, which does not return until the message box is
            // answered. Until that box is up, the file dialog is the active modal widget and the
            // cast to QMessageBox fails.
            whenUp<QMessageBox>([&, dialog](QMessageBox *box) {
                asked = box->text();
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text().remove(QLatin1Char('&'));
                // Answering No only returns to the file dialog, so that is rejected as well to let
                // saveFileName return.
                box->button(QMessageBox::No)->click();
                dialog->reject();
            });
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        });
        // The first dialog of a run starts in the home folder: here, the playlist's folder.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        const QString chosen = FileDialogs().saveFileName(nullptr, path);
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // later tests would keep the temporary folder as their home.
        qputenv("HOME", home);
        QVERIFY(chosen.isEmpty());
        QFETCH(QString, question);
        QVERIFY2(asked.contains(question), qPrintable(asked));
        // Sorting makes the comparison independent of the order in which the box lists its
        // buttons.
        buttons.sort();
        QTEST(buttons, "answers");
    }
};

PIMPOLY_GUI_TEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
