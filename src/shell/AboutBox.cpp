#include "shell/AboutBox.h"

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

// The title's plate: where it starts and how wide it is; the title is centred on it.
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

AboutBox::AboutBox(QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("O nás"));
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

    // The lines are laid out for Arial's metrics: from these places the middle of every line
    // lies between x = 232 and 241, so the credits read as one centred column.
    const QString arial = QStringLiteral("Arial");
    // The title is shorter than its plate, so it is centred on it.
    m_titleLine = creditLabel(this, QStringLiteral("Pimpoly"), QStringLiteral("Arial Black"), 19,
                              true, titlePlace);
    m_titleLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The publisher.
    m_publisherLine = creditLabel(this, tr("Nakladatelství Kapradina"), arial, 13, true, {160, 72});
    m_publisherName = creditLabel(this, QStringLiteral("Mgr. Kamila Pampeliškovská"), arial, 13,
                                  false, {152, 96});
    m_publisherAddress = creditLabel(this, QStringLiteral("Zvonková 12, 123 45 Pohádkov"), arial,
                                     13, false, {144, 112});
    m_publisherWeb = creditLabel(this, QStringLiteral("www.kapradina-knihy.example"), arial, 13,
                                 false, {152, 128});
    // The art editor.
    m_artHeading = creditLabel(this, tr("Art editorka"), arial, 13, true, {200, 160});
    m_artEditor = creditLabel(this, QStringLiteral("akad. mal. Bára Pastelová"), arial, 13, false,
                              {160, 184});
    m_artEditorWeb = creditLabel(this, QStringLiteral("www.kresby-pastelova.example"), arial, 13,
                                 false, {144, 200});
    // The program.
    m_programHeading = creditLabel(this, tr("Program k PC aplikaci"), arial, 13, true, {168, 232});
    m_programmer =
        creditLabel(this, tr("Programátorská dílna Cvrček"), arial, 13, false, {152, 256});
    m_programmerName =
        creditLabel(this, QStringLiteral("Petr Cvrček"), arial, 13, false, {200, 272});
    m_programmerWeb =
        creditLabel(this, QStringLiteral("www.cvrcek.example"), arial, 13, false, {176, 288});

    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setGeometry(208, 424, 75, 25);
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, handler(this, &AboutBox::dismiss));
}

void AboutBox::dismiss()
{
    hide();
}

void AboutBox::setVisible(bool visible)
{
    // A dialog centres itself at every showing unless the program placed it, and a move made
    // with the window manager does not count as placed: put it back where it was left.
    if (visible && isHidden() && m_place)
        move(*m_place);
    if (visible && !m_sized)
        sizeLines();
    QDialog::setVisible(visible);
}

void AboutBox::sizeLines()
{
    // Measuring the lines loads their fonts, which fontconfig finds only after a search for
    // the Windows names: that is left to the box's first showing, not the program's start.
    m_sized = true;
    for (QLabel *l : {m_titleLine, m_publisherLine, m_publisherName, m_publisherAddress,
                      m_publisherWeb, m_artHeading, m_artEditor, m_artEditorWeb, m_programHeading,
                      m_programmer, m_programmerName, m_programmerWeb})
        l->adjustSize();
    m_titleLine->resize(titleWidth, m_titleLine->height());
}

void AboutBox::reject() {}

void AboutBox::hideEvent(QHideEvent *e)
{
    // Hidden by "Ok", not by the main window being minimised.
    if (!e->spontaneous())
        m_place = pos();
    QDialog::hideEvent(e);
}
