/*
 * Checks how files, stored settings and project settings behave on odd input: zero bytes, folders
 * in place of files, names that climb out of their root, damaged lines and values of the wrong
 * kind. The pattern throughout is that something absent yields an empty result or the caller's
 * fallback, while something present but wrong throws. A damaged line in the stored settings is the
 * exception, as it is skipped and its neighbours are kept.
 */
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Os/StoredSettings.h"
#include "Support/Directories.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::string_literals;

TEST(Files, WriteCreatesFoldersAndAFailureLeavesNothingBehind) {
    const std::string folder = Testing::ScratchDirectory() + "/new";
    Files::Write(folder + "/deep/file", "old and longer");
    // The second text is shorter, so a write that did not replace the whole file would leave a
    // tail. The s suffix keeps the zero byte, where a plain literal would end at it.
    Files::Write(folder + "/deep/file", "a\0b"s);
    EXPECT_EQ(Files::Read(folder + "/deep/file"), "a\0b"s);

    EXPECT_THROW(Files::Write(folder + "/deep", "over a folder"), std::system_error);
    // One entry, the folder "deep", means the failed write left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(Files, OnlyAMissingFileReadsAsNothing) {
    EXPECT_FALSE(Files::ReadIfExists(Testing::ScratchDirectory() + "/missing"));
    // A folder, a device that never ends, and a name with a zero byte, at which a C path would
    // stop and so name another file.
    for (const std::string& path :
         {Testing::ScratchDirectory(), "/dev/zero"s, "/etc/passwd\0.png"s}) {
        EXPECT_THROW(Files::ReadIfExists(path), std::system_error) << path;
    }
}

TEST(Files, NamesFromOutsideCannotLeaveTheirRoot) {
    // Two dots inside a longer name are harmless; what is refused is a part that consists of them.
    EXPECT_EQ(Files::JoinInside("root", "a/..b/c..png"), "root/a/..b/c..png");
    // Backslashes are refused like slashes, and "a\..\b" is refused even though it would lead back
    // inside the root.
    for (const std::string& name :
         {""s, "./"s, "/a"s, "\\a"s, "../a"s, "a/../.."s, "a\\..\\b"s, "a\0"s}) {
        EXPECT_THROW(Files::JoinInside("root", name), std::invalid_argument) << name;
    }
}

TEST(StoredSettings, AnyBytesSurviveSavingAndDamageCostsOneLine) {
    // A reference, so the += below moves the platform's own directory and the settings are read
    // afresh from there.
    std::string& directory = Platform::Get().persistentDataDirectory;
    // Holds the tab and newline that separate fields and lines in the file, and a text that looks
    // like an escape already.
    const std::string awkward = "%0A\t\n\r\xFF\0"s;
    StoredSettings::SetString(awkward, awkward);
    StoredSettings::SetInt("level", -3);
    StoredSettings::Save();
    StoredSettings::SetInt("unsaved", 1);

    // The next run, played by another directory.
    const std::string saved = Files::Read(directory + "/StoredSettings.txt");
    directory += "/next";
    // The broken line comes first, so the good ones after it prove that reading went on.
    Files::Write(directory + "/StoredSettings.txt", "int\tbroken\tx\n" + saved);
    EXPECT_EQ(StoredSettings::GetString(awkward), awkward);
    EXPECT_EQ(StoredSettings::GetInt("level"), -3);
    // The key exists as an int, and asking for it as a string gives the fallback.
    EXPECT_EQ(StoredSettings::GetString("level", "other kind"), "other kind");
    EXPECT_FALSE(StoredSettings::HasKey("unsaved") || StoredSettings::HasKey("broken"));
}

TEST(ProjectSettings, MissingSettingsFallBackAndWrongOnesThrow) {
    ProjectSettings::Load(Testing::ScratchDirectory() + "/none.json");
    EXPECT_EQ(ProjectSettings::GetInt("a.b", 4), 4);

    ProjectSettings::Parse(R"({"support": {"appId": "x1", "port": 80, "key": null}})");
    EXPECT_EQ(ProjectSettings::GetString("support.appId"), "x1");
    EXPECT_EQ(ProjectSettings::GetInt("support.port"), 80);
    // A null counts as missing, and so does a path that runs on through a number.
    EXPECT_EQ(ProjectSettings::GetString("support.key", "none"), "none");
    EXPECT_TRUE(ProjectSettings::GetBool("support.port.deeper", true));
    EXPECT_THROW(ProjectSettings::GetBool("support.appId"), std::runtime_error);
    EXPECT_THROW(ProjectSettings::Parse("[]"), std::runtime_error);
}

} // namespace
