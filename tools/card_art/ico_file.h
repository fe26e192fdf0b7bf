#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// A Windows icon file holding each picture as a PNG-compressed entry, the
// form that Windows reads from Vista on. Pictures are square, 1 to 256
// pixels, 32-bit with alpha.
QByteArray IcoFile(const std::vector<QImage>& pictures);
