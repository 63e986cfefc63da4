#pragma once

#include <QString>

#include <functional>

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
    // replacing a file; a file the save check refuses is not returned.
    virtual QString saveFileName(QWidget *parent, const QString &proposed);
    // Asks for an existing file to open; empty when the user cancels.
    virtual QString openFileName(QWidget *parent);

    // The folder the next dialog starts in.
    QString folder() const;

    // What the save dialog checks of a chosen file: `check` raises ProgramError for a file that
    // must not be saved to. The dialog then shows that error as the error handler shows errors
    // and opens again, so that the user can choose another file or cancel.
    using SaveCheck = std::function<void(const QString &path)>;
    void setSaveCheck(SaveCheck check) { m_saveCheck = std::move(check); }

protected:
    // Shows the prepared dialog until the user closes it; true when the user confirmed.
    virtual bool exec(QFileDialog &dialog);

private:
    // Shows the dialog until the user cancels or chooses a file that `check` (if any) accepts.
    QString run(QFileDialog &dialog, const SaveCheck &check = {});

    QString m_folder;
    SaveCheck m_saveCheck;
};
