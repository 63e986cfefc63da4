#include "shell/CreditUnit.h"

#include "platform/Application.h"

#include <QFont>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Free faces for the Windows fonts the box names, used where the system has no face of that
// name. Fontconfig already maps "Arial" to Liberation Sans, which has Arial's metrics.
const struct
{
    const char *family;
    const char *substitute;
} substitutes[] = {
    {"Arial Black", "Inter Black"},
};

// The product title's place and the width of the design's title; the title is centred in it.
const QPoint titlePlace(144, 24);
const int titleWidth = 193;

QLabel *creditLabel(QWidget *parent, const QString &text, const QString &family, int pixelSize,
                    bool bold, QPoint place)
{
    auto *label = new QLabel(text, parent);
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->move(place);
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

    for (const auto &s : substitutes) {
        const QString family = QLatin1String(s.family);
        if (!QFont::substitutes(family).contains(QLatin1String(s.substitute)))
            QFont::insertSubstitution(family, QLatin1String(s.substitute));
    }

    // The credits are our own. Their widths in Arial's metrics put the middle of every line
    // between x = 232 and 241, as the design's lines are; the places are the design's.
    const QString arial = QStringLiteral("Arial");
    // The title is shorter than the design's, so it is centred on the design's plate.
    Label1 = creditLabel(this, QStringLiteral("Pimpoly"), QStringLiteral("Arial Black"), 19, true,
                         titlePlace);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The publisher.
    Label2 =
        creditLabel(this, QStringLiteral("Nakladatelství Kapradina"), arial, 13, true, {160, 72});
    Label3 = creditLabel(this, QStringLiteral("Mgr. Kamila Pampeliškovská"), arial, 13, false,
                         {152, 96});
    Label4 = creditLabel(this, QStringLiteral("Zvonková 12, 123 45 Pohádkov"), arial, 13, false,
                         {144, 112});
    Label17 = creditLabel(this, QStringLiteral("www.kapradina-knihy.example"), arial, 13, false,
                          {152, 128});
    // The art editor.
    Label5 = creditLabel(this, QStringLiteral("Art editorka"), arial, 13, true, {200, 160});
    Label6 = creditLabel(this, QStringLiteral("akad. mal. Bára Pastelová"), arial, 13, false,
                         {160, 184});
    Label7 = creditLabel(this, QStringLiteral("www.kresby-pastelova.example"), arial, 13, false,
                         {144, 200});
    // The program.
    Label8 =
        creditLabel(this, QStringLiteral("Program k PC aplikaci"), arial, 13, true, {168, 232});
    Label9 = creditLabel(this, QStringLiteral("Programátorská dílna Cvrček"), arial, 13, false,
                         {152, 256});
    Label10 = creditLabel(this, QStringLiteral("Petr Cvrček"), arial, 13, false, {200, 272});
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

void TCreditForm::setVisible(bool visible)
{
    // A dialog centres itself at every showing unless the program placed it, and a move made
    // with the window manager does not count as placed: put it back where it was left.
    if (visible && isHidden() && m_place)
        move(*m_place);
    if (visible && !m_sized)
        sizeLines();
    QDialog::setVisible(visible);
}

void TCreditForm::sizeLines()
{
    // Measuring the lines loads their fonts, which fontconfig finds only after a search for
    // the Windows names: that is left to the box's first showing, not the program's start.
    m_sized = true;
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label17, Label5, Label6, Label7, Label8,
                      Label9, Label10, Label11})
        l->adjustSize();
    Label1->resize(titleWidth, Label1->height());
}

void TCreditForm::reject() {}

void TCreditForm::hideEvent(QHideEvent *e)
{
    // Hidden by "Ok", not by the main window being minimised.
    if (!e->spontaneous())
        m_place = pos();
    QDialog::hideEvent(e);
}
