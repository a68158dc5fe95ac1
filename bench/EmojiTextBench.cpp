/*
 * Measures an emoji text in three ways: building its mesh again, rewriting its markup without any
 * layout, and passing a frame in which nothing changes. The first two run at two sizes a
 * hundredfold apart and compare the cost per unit, so work that grew with the square of the length
 * would miss the target by far. The last must neither rebuild the mesh nor make textures.
 */
#include "Engine/Base/Utf.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUpdate.h"
#include "GamePlay/Widgets/EmojiText.h"
#include "Support/RebuildCount.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

/// A chat line's worth of everything: words, emoji by tag and by form, and a link.
constexpr std::string_view piece = "ab [smile}😀 <a href=1+2+3+#ff8000>go</a> ";

// Adds whole pieces until the length is reached, so the text may run over. A piece has 42 UTF-16
// units, the emoji taking two, so a request for 100 gives three pieces and 126 units.
std::string ChatOf(std::size_t units) {
    std::string text;
    for (std::size_t length = 0; length < units; length += Utf::Length16(piece)) {
        text += piece;
    }
    return text;
}

struct ChatText {
    explicit ChatText(std::size_t units) {
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        const Handle<SceneObject> object = SceneObject::Create("Chat");
        object->AddComponent<RectTransform>()->SetSizeDelta({4000, 4000});
        object->GetTransform().SetParent(root->GetTransform(), false);
        text = object->AddComponent<EmojiText>();
        text->SetOverflow(TextOverflow::Overflow);
        // Added before the text is set and flushed, so the first build is counted too; StillText
        // relies on that.
        rebuilds = object->AddComponent<Bench::RebuildCount>();
        text->SetText(ChatOf(units));
        // Flush and Update run once here in the same order as in the loops, so the measured frames
        // start from a text that is already built.
        CanvasUpdate::Flush();
        text->Update();
    }
    ~ChatText() { Object::DestroyImmediate(root); }

    const Handle<SceneObject> root = SceneObject::Create("Canvas");
    Handle<EmojiText> text;
    Handle<Bench::RebuildCount> rebuilds;
};

/// The text rewritten and its mesh built again, with its underlines on the next frame.
void EmojiRebuild(benchmark::State& state) {
    const ChatText chat(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Marks the mesh as outdated while the text stays the same, which gives the next flush
        // something to rebuild.
        chat.text->SetVerticesDirty();
        CanvasUpdate::Flush();
        chat.text->Update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EmojiRebuild)->Arg(100)->Arg(10000);

/// Links, tags and forms rewritten, with nothing laid out.
void LinkRewrite(benchmark::State& state) {
    const std::string text = ChatOf(static_cast<std::size_t>(state.range(0)));
    const EmojiTable table = [] {
        EmojiTable made;
        // One row under a header, split by tabs. It covers both spellings in the piece: the tag
        // [smile} and the form 1f600, which is the code point of the emoji.
        made.Read("form\ttag\treplace\tx\ty\tsize\n1f600\t[smile}\t1\t0\t0\t0.5\n");
        return made;
    }();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EmojiMarkup::Build(text, table, {255, 255, 255, 255}));
    }
    // Counts the bytes really processed, since the text runs over the size asked for.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(LinkRewrite)->Arg(1000)->Arg(100000);

/// A frame in which the text stays as it is: the canvas's flush and the underline check.
void StillText(benchmark::State& state) {
    const ChatText chat(1000);
    const int before = chat.rebuilds->count;
    const std::size_t textures = Texture2D::GetAll().size();
    // Without this check, a counter that never worked would pass for a text that never rebuilt.
    if (before == 0) {
        state.SkipWithError("the text never built its mesh");
    }
    for (auto _ : state) {
        CanvasUpdate::Flush();
        chat.text->Update();
    }
    // A total over the whole run, not an average, so a single rebuild in any frame misses the
    // target of 0.
    state.counters["rebuilds"] = benchmark::Counter(double(chat.rebuilds->count - before));
    // Each size becomes a double before the subtraction; as unsigned numbers, a drop in textures
    // would wrap round to a huge count.
    state.counters["textures"] =
        benchmark::Counter(double(Texture2D::GetAll().size()) - double(textures));
}
BENCHMARK(StillText);

const Bench::Ratio rebuild("Cost per unit of an emoji text's rebuild, 10,000 units / 100",
                           "EmojiRebuild/10000", "EmojiRebuild/100", Bench::AtMost(1.5));
const Bench::Ratio rewrite("Cost per byte of the link rewrite, 100 kB / 1 kB", "LinkRewrite/100000",
                           "LinkRewrite/1000", Bench::AtMost(1.5));
const Bench::Counter still("mesh rebuilds while the text stays", "StillText", "rebuilds",
                           Bench::AtMost(0));
const Bench::Counter underlines("underline textures made while the text stays", "StillText",
                                "textures", Bench::AtMost(0));

} // namespace
