/*
 * Checks FileExists and ApplicationFolder against real files, links and the running process.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace {

TEST(Files, ALinkToARegularFileExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is linked.
    std::ofstream(root + "/Orlena.chm") << "x";
    std::filesystem::create_symlink(root + "/Orlena.chm", root + "/link.chm");
    std::filesystem::create_directory_symlink(root, root + "/folder.chm");

    EXPECT_TRUE(FileExists(root + "/link.chm"));
    EXPECT_FALSE(FileExists(root + "/folder.chm")) << "a link to a folder";
}

TEST(Files, ApplicationFolderHoldsTheRunningExecutable) {
    // Linux points this link at the running binary, whatever the working directory is.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ApplicationFolder(), executable.parent_path().string());
}

}  // namespace
