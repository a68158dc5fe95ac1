/*
 * Loads built-in assets by name and checks that a game's folder is asked before the host's own
 * set. That folder is shared state, so the test clears it at its end.
 */
#include "Engine/Content/BuiltinResources.h"

#include "Engine/Content/TextAsset.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Texture2D.h"
#include "Support/Directories.h"

#include <gtest/gtest.h>

namespace {

using Testing::ScratchDirectory;

std::string TextOf(std::string_view name) {
    const Ref<TextAsset> text = BuiltinResources::Load<TextAsset>(name);
    return text ? text->GetText() : "none";
}

TEST(BuiltinResources, TakesTheGamesOwnFilesBeforeTheHosts) {
    const std::string host = TextOf("emoji");
    ASSERT_NE(host, "none");
    const std::string folder = ScratchDirectory() + "/game/builtin/";
    Files::Write(folder + "emoji.txt", "the game's");
    Files::Write(folder + "Update/Note.txt", "a note");
    BuiltinResources::SetGameFolder(folder);
    EXPECT_EQ(TextOf("emoji"), "the game's");
    EXPECT_EQ(TextOf("Update/Note"), "a note");
    // The host's picture still answers where the game brings none.
    EXPECT_TRUE(BuiltinResources::Load<Texture2D>("emoji"));
    // A name that climbs out of the folder finds nothing, even though this path leads back to an
    // existing file.
    EXPECT_EQ(TextOf("../builtin/emoji"), "none");

    BuiltinResources::SetGameFolder({});
    EXPECT_EQ(TextOf("emoji"), host);
    EXPECT_EQ(TextOf("Update/Note"), "none");
}

} // namespace
