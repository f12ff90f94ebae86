/*
 * Reads the engine's script from the program's Qt resources, so whether there is one is settled
 * when the program is built.
 */
#include "tools/replay/ReplayEngine.h"

#include <QFile>

namespace {

constexpr auto kEngineResource = ":/replay/RavoEngine.js";

}  // namespace

bool EngineEmbedded() {
    return QFile::exists(QString::fromLatin1(kEngineResource));
}

std::optional<std::string> EngineScript() {
    QFile file(QString::fromLatin1(kEngineResource));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}
