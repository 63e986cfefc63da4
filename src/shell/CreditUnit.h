#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: modeless, above the main window, hidden again by "Ok".
class TCreditForm : public QDialog
{
    Q_OBJECT
public:
    explicit TCreditForm(QWidget *owner);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11;
    QPushButton *Button1;
    QLabel *Label17;

    void Button1Click();
};
