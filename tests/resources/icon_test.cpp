#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include "resources/resource_paths.h"

namespace {

TEST(ProgramIcon, EverySizeIsEmbeddedAsA32BitSquare) {
    for (const int size : kIconSizes) {
        const QImage icon(IconPath(size));
        ASSERT_FALSE(icon.isNull()) << qPrintable(IconPath(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_EQ(icon.depth(), 32) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    QFile svg(QString::fromLatin1(kIconSvgPath));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

}  // namespace
