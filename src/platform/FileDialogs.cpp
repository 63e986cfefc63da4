#include "platform/FileDialogs.h"

#include "platform/Application.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The words the user reads, in the translations' context "FileDialogs".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

void prepare(QFileDialog &dialog, const QString &folder)
{
    dialog.setDirectory(folder);
    dialog.setNameFilter(Texts::tr("Text file (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
}

} // namespace

QString FileDialogs::folder() const
{
    return m_folder.isEmpty() ? QDir::homePath() : m_folder;
}

bool FileDialogs::exec(QFileDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

QString FileDialogs::run(QFileDialog &dialog, const SaveCheck &check)
{
    for (;;) {
        if (!exec(dialog) || dialog.selectedFiles().isEmpty())
            return {};
        const QString path = dialog.selectedFiles().constFirst();
        // A refused file is not an end of the save: its reason is shown in the error handler's
        // message box, and the user chooses again. Its folder is not remembered.
        try {
            if (check)
                check(path);
        } catch (const ProgramError &e) {
            Application::reportError(e.message());
            continue;
        }
        m_folder = QFileInfo(path).absolutePath();
        return path;
    }
}

QString FileDialogs::saveFileName(QWidget *parent, const QString &proposed)
{
    QFileDialog dialog(parent);
    prepare(dialog, folder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QFileInfo(proposed).fileName());
    return run(dialog, m_saveCheck);
}

QString FileDialogs::openFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    prepare(dialog, folder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}
