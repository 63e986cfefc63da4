#pragma once

#include <QString>

class QWidget;

// The open and save dialogs for text files. Tests put a fake in their place.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // Asks for a file to save to, proposing `proposed` (a name or a full path). Returns the
    // chosen path, or an empty string when the user cancels. Qt asks before replacing a file.
    virtual QString saveFileName(QWidget *parent, const QString &proposed);
    // Asks for an existing file to open; empty when the user cancels.
    virtual QString openFileName(QWidget *parent);
};
