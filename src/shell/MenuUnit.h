#pragma once

#include "frame/Screen.h"

class QLabel;
class QFrame;
class Picture;
class Program;

// The picture menu: the title and a cross of five season tiles, with the magic box and the
// colouring book below. Laid out once, when it is created.
class TMenuForm : public Screen
{
    Q_OBJECT
public:
    // The menu shows itself in `hostPanel` and leads to the content screens of `program`, made
    // after it.
    TMenuForm(QWidget *hostPanel, Program &program);

    QFrame *Panel1;
    QLabel *lbTitle;
    QWidget *menuPanel;
    Picture *imgSummer;
    Picture *imgYear;
    Picture *imgSpring;
    Picture *imgWinter;
    Picture *imgAutumn;
    Picture *ImgMagicBox;
    Picture *ImgColoringBook;

    void menuClick(QObject *sender);
    void ImgMagicBoxClick();
    void ImgColoringBookClick();

private:
    void FormCreate();

    QWidget *m_hostPanel;
    Program &m_program;
};
