#pragma once
// Conversions between the program's UTF-8 strings and Qt's strings. Internal to framework/.

#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string FromQString(const QString& s) {
    return s.toStdString();
}
