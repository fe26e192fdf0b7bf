#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "utf8_path.h"

namespace {

// A folder of its own in the temporary folder, with a Cyrillic name and a
// blank in it, removed with what it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
        : path_(Utf8Of(std::filesystem::temp_directory_path() /
                       PathOf("Пасьянс Орлены " + std::to_string(std::random_device()())))) {
        std::filesystem::create_directory(PathOf(path_));
    }
    ~TemporaryFolder() { std::filesystem::remove_all(PathOf(path_)); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The folder as UTF-8, without a trailing separator.
    const std::string& Path() const { return path_; }

    void MakeFile(const std::string& name) const {
        std::ofstream(PathOf(path_ + "/" + name)) << "x";
    }
    void MakeFolder(const std::string& name) const {
        std::filesystem::create_directory(PathOf(path_ + "/" + name));
    }

private:
    std::string path_;
};

TEST(Files, OnlyARegularFileExists) {
    TemporaryFolder folder;
    folder.MakeFile("Orlena.chm");
    folder.MakeFile("Справка.chm");
    folder.MakeFolder("folder.chm");
    const std::string& root = folder.Path();

    EXPECT_TRUE(FileExists(root + "/Orlena.chm"));
    EXPECT_TRUE(FileExists(root + "/Справка.chm"));
    EXPECT_FALSE(FileExists(root + "/folder.chm"));
    EXPECT_FALSE(FileExists(root));
    EXPECT_FALSE(FileExists(root + "/missing.chm"));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
