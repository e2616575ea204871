#pragma once

#include <QString>

#include <filesystem>

class QUrl;

namespace ferrolens {

// Paths cross between Qt and the file system only here. On Linux a file name is bytes, which
// Qt holds decoded as UTF-8 (QFile::decodeName); bytes that are not UTF-8 become U+FFFD
// there, and no conversion back finds the file again. So paths that arrive as bytes (the
// command line, the stored path of an open file, a dropped URL) stay paths, and a QString
// is made of them only to show them.

// A path typed or chosen in a Qt dialog, for the file system (UTF-16 on Windows).
std::filesystem::path PathFromQString(const QString& path);
// A path to show, or to hand to a Qt function that takes a name.
QString QStringFromPath(const std::filesystem::path& path);
// Qt could not decode the name: it holds U+FFFD, and the file it came from cannot be reached
// (nor one of two such names told from the other) through it.
bool IsUndecodablePath(const QString& path);
// What to tell the user about such a name, naming it.
QString UndecodablePathMessage(const QString& path);
// The local file of a file URL, from its percent-encoded bytes, so that a dropped file whose
// name is not UTF-8 opens too.
std::filesystem::path PathFromLocalUrl(const QUrl& url);
// The file URL of a path, percent-encoding its bytes, for the desktop to open.
QUrl LocalUrlFromPath(const std::filesystem::path& path);

}  // namespace ferrolens
