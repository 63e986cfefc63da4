#pragma once

#include <QFileDevice>
#include <QString>

// A short Czech description of why a file could not be opened, read or written.
QString describeFileProblem(const QString &path, QFileDevice::FileError error,
                            const QString &systemText = {});
