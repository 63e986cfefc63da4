#pragma once

// One content screen in a host panel of its own, with a book, a navigator and built-in art of its
// own, without the rest of the program: for tests that put fakes in place of the player, the
// dialogs or the printer. The book is the sample book unless another folder is given.

#include "art/BuiltinArt.h"
#include "frame/Navigator.h"
#include "rules/Book.h"
#include "TestFiles.h"

#include <QWidget>

#include <memory>

struct ScreenHost
{
    Book book;
    Navigator navigator{book.names()};
    BuiltinArt::Cache art;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *panel = new QWidget(window.get());
    Screen *menu = new Screen(navigator);

    explicit ScreenHost(QSize clientSize, const QString &bookFolder = sampleBook())
        : book(bookFolder)
    {
        window->resize(clientSize);
        panel->setGeometry(QRect(QPoint(0, 0), clientSize));
        navigator.setHost(panel, menu);
        menu->setObjectName(QStringLiteral("MenuForm"));
        menu->setParent(panel);
        menu->setGeometry(panel->rect());
        menu->show();
        window->show();
    }
    // The window goes first, with every screen in it: they read the book, navigate and draw
    // built-in art.
    ~ScreenHost() { window.reset(); }
    ScreenHost(const ScreenHost &) = delete;
    ScreenHost &operator=(const ScreenHost &) = delete;

    // Shows a screen from the menu, as a picture menu button does.
    void open(Screen *screen, SeasonEntry entry)
    {
        screen->resize(panel->size());
        navigator.setScreen(entry, screen);
        navigator.open(entry, menu);
    }
};
