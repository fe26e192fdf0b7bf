/*
 * Answers questions about the file system through Qt; a path that names a directory does not count
 * as an existing file.
 */
#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/qt/qt_convert.h"

std::string ApplicationFolder() {
    return ToStdString(QCoreApplication::applicationDirPath());
}

bool FileExists(const std::string& path) {
    return QFileInfo(ToQString(path)).isFile();
}
