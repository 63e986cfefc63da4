#pragma once

#include <QFileDevice>
#include <QString>

// A short description, in the program's language, of why a file could not be opened, read or
// written.
QString describeFileProblem(const QString &path, QFileDevice::FileError error,
                            const QString &systemText = {});
