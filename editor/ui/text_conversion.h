#pragma once
// Bytes at the widget boundary. Paths and the editor's own messages are in the system's local
// encoding; texts from the game's files are Latin-1 bytes, so every byte survives a round trip.

#include <QString>
#include <string>

namespace dm {

inline QString fromLocalText(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toLocalText(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

inline QString fromGameText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace dm
