// How a colouring page's file name gives its number in the grid, its label, and whether the
// checker takes it as well formed.
#include "rules/PageName.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

class TestPageName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void label_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page");
        // clang-format off
        QTest::addRow("01#1.png") << "01#1.png" << "1";
        QTest::addRow("02#2-3.png") << "02#2-3.png" << "2-3";
        QTest::addRow("one digit") << "1#3-4.png" << "3-";
        QTest::addRow("three digits") << "001#3-4.png" << "3-4.";
        QTest::addRow("no dot") << "05#7" << "";
        QTest::addRow("longer extension") << "12#20-21.jpeg" << "20-21";
        // clang-format on
    }
    void label()
    {
        QFETCH(QString, file);
        QTEST(PageName::label(file), "page");
    }

    // The grid, the preview and the checker read one number from a name: the two characters
    // it starts with, and the checker alone insists on the rest of the form.
    void numberAndForm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::optional<int>>("number");
        QTest::addColumn<bool>("wellFormed");
        // clang-format off
        QTest::addRow("page") << "07#7.png" << std::optional<int>(7) << true;
        QTest::addRow("double page") << "12#20-21.jpeg" << std::optional<int>(12) << true;
        QTest::addRow("one digit") << "1#3-4.png" << std::optional<int>() << false;
        QTest::addRow("three digits") << "001#3-4.png" << std::optional<int>(0) << false;
        QTest::addRow("no hash") << "05page.png" << std::optional<int>(5) << false;
        QTest::addRow("two hashes") << "05#a#b.png" << std::optional<int>(5) << false;
        QTest::addRow("no type") << "05#7" << std::optional<int>(5) << false;
        QTest::addRow("letters") << "ab#1.png" << std::optional<int>() << false;
        QTest::addRow("hidden file") << ".DS_Store" << std::optional<int>() << false;
        QTest::addRow("empty") << "" << std::optional<int>() << false;
        // clang-format on
    }
    void numberAndForm()
    {
        QFETCH(QString, file);
        QTEST(PageName::number(file), "number");
        QTEST(PageName::isWellFormed(file), "wellFormed");
    }
};

QTEST_GUILESS_MAIN(TestPageName)
#include "tst_pagename.moc"
