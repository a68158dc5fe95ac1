#include "Core.Runtime/Packaging/Zip.h"

#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Engine/Content/ZipWriter.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/Loop.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::StartsWith;

namespace {

class ZipThreaded : public testing::Test {
protected:
    void SetUp() override {
        FakeGameClient::Install();
        Loop::Add(Stage::Input, &MainThreadActionQueue::Process);
        Platform::Get().streamingAssetsDirectory = ScratchDirectory() + "/package";
        std::filesystem::create_directories(source);
        std::filesystem::create_directories(package);
    }

    Ref<ZipFileList> ReadDescriptor() const {
        return ZipFileList::FromJson(Files::Read(package + "zip.json"));
    }

    void WriteArchive(const std::string& name, const std::string& entry) const {
        ZipWriter writer(package + name, 1);
        writer.AddBytes(entry, "content");
        writer.Finish();
    }

    void Unpack(const ZipFileList& list) {
        std::string finish;
        progress.clear();
        Zip::UnZipFiles(
            list, [&](float share) { progress.push_back(share); },
            [&](const std::string& text) { finish += text; },
            [&](const std::string& reason) { failures.push_back(reason); });
        ASSERT_TRUE(RunUntil([&] { return !finish.empty(); }));
        RunFrames(2);
        EXPECT_EQ(finish, "Unzip Finish");
    }

    static bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

    const std::string source = ScratchDirectory() + "/source/";
    const std::string package = ScratchDirectory() + "/package/";
    const std::string root = Zip::GetUnpackFolder();
    std::vector<float> progress;
    std::vector<std::string> failures;
};

} // namespace

TEST_F(ZipThreaded, PacksIntoPartsAndUnpacksThemWithRisingProgress) {
    const std::map<std::string, std::size_t> sizes = {
        {"a", 60}, {"b/empty", 0}, {"b/地图.txt", 40}, {"c", 250}, {"d/e/f", 100}};
    for (const auto& [name, size] : sizes) {
        Files::Write(source + name, std::string(size, name.back()));
    }
    Files::Write(package + "SLG_9.obb", "from an older packing");

    Zip::ZipAssets(source, package, "SLG_", 100, "");
    const Ref<ZipFileList> list = ReadDescriptor();
    EXPECT_THAT(list->zipFiles, ElementsAre("SLG_1.obb", "SLG_2.obb", "SLG_3.obb"));
    EXPECT_EQ(list->allSize, 450);
    EXPECT_FALSE(Files::Exists(package + "SLG_9.obb"));

    for (int run = 0; run < 2; ++run) {
        Unpack(*list);
        ASSERT_EQ(progress.size(), sizes.size());
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_LT(progress.front(), 1);
        EXPECT_EQ(progress.back(), 1);
    }
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_TRUE(Shell("diff -r " + source + " " + root));
    EXPECT_TRUE(std::filesystem::is_empty(Platform::Get().persistentDataDirectory + "/Cache"));

    Zip::ZipAssets(source, package, "SLG_", 100, "");
    EXPECT_NE(ReadDescriptor()->md5, list->md5);
}

TEST_F(ZipThreaded, AnExpansionArchiveIsOnePartAndLeavesNothingToTheNextPacking) {
    Files::Write(source + "a", "12345");
    Files::Write(source + "b", "67890");
    Zip::ZipAssets(source, package, "main.1", 100, "https://cdn.invalid/main.1.obb");
    const std::string descriptor = fmt::format(
        R"({{"zipFiles":["main.1.obb"],"allSize":10,"allCompressSize":{},"md5":"{}",)"
        R"("obbName":"main.1.obb","obbUrl":"https://cdn.invalid/main.1.obb"}})",
        Files::Read(package + "main.1.obb").size(), Files::Md5Hex(package + "main.1.obb"));
    EXPECT_EQ(Files::Read(package + "zip.json"), descriptor);

    EXPECT_THROW(Zip::ZipAssets(source, package, "main.2", 5, ""), std::length_error);
    EXPECT_TRUE(Files::Exists(package + "main.1.obb"));

    Zip::ZipAll(source, package, "SLG_");
    EXPECT_EQ(ReadDescriptor()->obbName + ReadDescriptor()->obbUrl, "");
}

TEST_F(ZipThreaded, EveryBadArchiveFailsAloneAndWritesNothingOutside) {
    const std::string outside = ScratchDirectory() + "/escaped";
    WriteArchive("up.obb", "../../escaped");
    WriteArchive("absolute.obb", outside);
    WriteArchive("../above.obb", "fine");
    WriteArchive("cut.obb", "cut");
    std::filesystem::resize_file(package + "cut.obb", 40);
    WriteArchive("good.obb", "good");
    ZipFileList list;
    list.zipFiles = {"up.obb",      "absolute.obb", "../above.obb", "cut.obb",
                     "main.no.obb", "missing.obb",  "good.obb"};
    ExpectWarning("missing.obb");

    Unpack(list);

    const auto exception = StartsWith("Unzip exception :");
    EXPECT_THAT(failures,
                testing::UnorderedElementsAre(exception, exception, exception, exception, exception,
                                              EndsWith("missing.obb not found !")));
    EXPECT_FALSE(Files::Exists(outside));
    EXPECT_EQ(Files::Read(root + "good"), "content");
    EXPECT_THAT(progress, ElementsAre(1)) << "a total of zero";
}

TEST_F(ZipThreaded, InteroperatesWithZipAndUnzip) {
    Files::Write(source + "Lua/界面/Main.lua", std::string(100'000, 'x'));
    Files::Write(source + "empty", "");
    const std::string scratch = "export LC_ALL=C.UTF-8; cd " + ScratchDirectory() + " && ";

    Zip::ZipAll(ScratchDirectory() + "/source", package, "SLG_");
    EXPECT_TRUE(Shell(scratch + "unzip -q package/SLG_1.obb -d theirs && diff -r source theirs"));

    ASSERT_TRUE(Shell(scratch + "mkdir source/hollow && cd source && zip -qr ../theirs.zip ."));
    EXPECT_EQ(Zip::UnZip(ScratchDirectory() + "/theirs.zip", root), "Unzip succeed!");
    EXPECT_TRUE(Shell("diff -r " + source + " " + root));
}

TEST_F(ZipThreaded, ADescriptorThatCannotBeReadGivesNone) {
    const auto read = [&](const std::string& text) {
        Files::Write(package + "zip.json", text);
        Ref<ZipFileList> result;
        const Routine reading = GameClient::Get()->GetHost().StartRoutine(Zip::GetZipFileInfo(
            "file://" + package + "zip.json", [&](Ref<ZipFileList> list) { result = list; }));
        EXPECT_TRUE(RunUntil([&] { return reading.IsDone(); }));
        return result;
    };
    EXPECT_EQ(read(R"({"zipFiles":["a"],"allSize":6000000000,"other":1})")->allSize, 6'000'000'000);

    for (const char* text :
         {"", "[]", R"({"zipFiles":"a"})", R"({"zipFiles":["a"],"allSize":1e300})",
          R"({"zipFiles":[],"md5":"x"})", R"({"md5":"x"})"}) {
        ExpectError("zip.json failed: ");
        EXPECT_FALSE(read(text)) << text;
    }
}
