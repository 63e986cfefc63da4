#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The open and save dialogs for text files. Both start in the folder in which a file was last
// chosen during this run, in the home folder at first, as the platform's own dialogs remember
// it. Tests put a fake in their place, or answer the prepared dialog in `exec`.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // Asks for a file to save to, proposing the file name of `proposed` (a name or a full
    // path). Returns the chosen path, or an empty string when the user cancels. Qt asks before
    // replacing a file.
    virtual QString saveFileName(QWidget *parent, const QString &proposed);
    // Asks for an existing file to open; empty when the user cancels.
    virtual QString openFileName(QWidget *parent);

    // The folder the next dialog starts in.
    QString folder() const;

protected:
    // Shows the prepared dialog until the user closes it; true when the user confirmed.
    virtual bool exec(QFileDialog &dialog);

private:
    QString run(QFileDialog &dialog);

    QString m_folder;
};
