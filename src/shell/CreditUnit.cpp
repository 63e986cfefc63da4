#include "shell/CreditUnit.h"

#include "platform/Application.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel *creditLabel(QWidget *parent, const QString &text, const QString &family, int pixelSize,
                    bool bold, QPoint place)
{
    auto *label = new QLabel(text, parent);
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

TCreditForm::TCreditForm(QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("O nás"));
    setModal(false);
    setFixedSize(482, 468);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    const QString arial = QStringLiteral("Arial");
    Label1 = creditLabel(this, QStringLiteral("Pimpoly"), QStringLiteral("Arial Black"), 19, true,
                         {144, 24});
    // The publisher.
    Label2 =
        creditLabel(this, QStringLiteral("Nakladatelství Kapradí"), arial, 13, true, {160, 72});
    Label3 =
        creditLabel(this, QStringLiteral("Mgr. Kamila Pampelišková"), arial, 13, false, {152, 96});
    Label4 = creditLabel(this, QStringLiteral("Zvonková 12, 123 45 Pohádkov"), arial, 13, false,
                         {144, 112});
    Label17 =
        creditLabel(this, QStringLiteral("www.kapradi.example"), arial, 13, false, {152, 128});
    // The art editor.
    Label5 = creditLabel(this, QStringLiteral("Art editorka"), arial, 13, true, {200, 160});
    Label6 =
        creditLabel(this, QStringLiteral("MgA. Bára Pastelková"), arial, 13, false, {160, 184});
    Label7 =
        creditLabel(this, QStringLiteral("www.pastelkova.example"), arial, 13, false, {144, 200});
    // The program.
    Label8 =
        creditLabel(this, QStringLiteral("Program k PC aplikaci"), arial, 13, true, {168, 232});
    Label9 =
        creditLabel(this, QStringLiteral("Dílna Cvrček a spol."), arial, 13, false, {152, 256});
    Label10 = creditLabel(this, QStringLiteral("Ondra Cvrček"), arial, 13, false, {200, 272});
    Label11 = creditLabel(this, QStringLiteral("www.cvrcek.example"), arial, 13, false, {176, 288});

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setGeometry(208, 424, 75, 25);
    Button1->setDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, handler(this, &TCreditForm::Button1Click));
}

void TCreditForm::Button1Click()
{
    hide();
}
