/*
 * Converts paths between Qt strings, std::filesystem::path and file URLs. On Windows every
 * conversion goes through UTF-16. Elsewhere a path keeps its native bytes: strings pass through
 * QFile's name encoding, and URLs carry the raw bytes percent-encoded, so a name that is not UTF-8
 * still makes the round trip through a URL. IsUndecodablePath and UndecodablePathMessage let
 * callers refuse a string that has already lost bytes to U+FFFD.
 */
#include "app/PathConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace ferrolens {

std::filesystem::path PathFromQString(const QString& path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdU16String());
#else
    // encodeName is the inverse of the decodeName used in QStringFromPath.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString QStringFromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdU16String(path.u16string());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

bool IsUndecodablePath(const QString& path)
{
    // A byte that failed to decode became U+FFFD and cannot be encoded back, so this character
    // alone marks the name.
    return path.contains(QChar::ReplacementCharacter);
}

QString UndecodablePathMessage(const QString& path)
{
    return QCoreApplication::translate("PathConversion",
                                       "The name %1 is not UTF-8 text, so the file it stands for cannot be reached "
                                       "through it. Rename the file or its folder, or name the file on the command "
                                       "line.")
        .arg(QDir::toNativeSeparators(path));
}

std::filesystem::path PathFromLocalUrl(const QUrl& url)
{
#ifdef _WIN32
    return PathFromQString(url.toLocalFile());
#else
    // Takes the still-encoded path and decodes it to raw bytes; toLocalFile would read them as
    // UTF-8 text instead.
    return std::filesystem::path(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
#endif
}

QUrl LocalUrlFromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QUrl::fromLocalFile(QStringFromPath(path));
#else
    // A relative path is first made absolute against the current working directory, since the URL
    // needs an absolute path.
    const std::filesystem::path absolute = path.is_absolute() ? path : std::filesystem::absolute(path);
    // Only '/' and unreserved bytes stay as they are, so any non-UTF-8 byte reaches the URL
    // unchanged as %XX.
    return QUrl::fromEncoded(QByteArrayLiteral("file://") +
                             QByteArray::fromStdString(absolute.native()).toPercentEncoding("/"));
#endif
}

}  // namespace ferrolens
