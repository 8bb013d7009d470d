#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable test failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

namespace plxtest {

// The whole file, or "<missing>" when it cannot be read.
QByteArray readAll(const QString &path);

} // namespace plxtest
