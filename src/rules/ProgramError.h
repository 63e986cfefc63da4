#pragma once

#include <QString>

#include <exception>

// The one error the user sees: raised wherever the program cannot go on with what it was
// asked to do, caught by the application's error handler and shown in a message box.
// The message is in the program's language and names the file or the cause.
class ProgramError : public std::exception
{
public:
    explicit ProgramError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
