/*
 * Builds bundles in memory and loads small text assets from them to check lookup, caching and
 * errors. A Note can refer to another file, and its loader then asks for that file in turn, so one
 * Find can run through several files and bundles. Identity of the returned references tells a
 * cached asset from one loaded again.
 */
#include "engine/assets/Bundle.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

/// A file that is either a text or, after a '>', the name of another.
struct Note : Object {
    static constexpr std::string_view Extension = ".txt";
    static Ref<Note> Load(const AssetFile& file) {
        auto note = MakeRef<Note>();
        note->Text = file.Read() + file.Part;
        if (note->Text.starts_with('>')) note->Text = file.Load<Note>(note->Text.substr(1))->Text;
        return note;
    }
    std::string Text;
};

TEST(Bundle, FindsAnAssetByPathOrNameAndLoadsItOnce) {
    auto bundle = Bundle::FromMemory("b", {{"deep/a.txt", "A"}, {"a.png", ""}});
    Ref<Note> note = bundle->Find<Note>("deep/a.txt");
    for (const char* reference : {"deep/a", "a", "a.txt"}) EXPECT_EQ(bundle->Find<Note>(reference), note) << reference;
    // The part after '#' reaches the loader as Part, which Note appends: "A" + "part".
    EXPECT_EQ(bundle->Find<Note>("a#part")->Text, "Apart");
    EXPECT_FALSE(bundle->Find<Note>("other/a"));
}

TEST(Bundle, AReferenceTakesTheNearestFile) {
    Assets::SetResources(Bundle::FromMemory("resources", {{"x.txt", "built in"}}));
    auto read = [](std::map<std::string, std::string> files) {
        // A fresh bundle for each call, so no earlier answer is cached in it. The car refers to x,
        // which is looked for beside it, then in its own bundle, then in added ones, then in the
        // resources.
        files["cars/car.txt"] = ">x";
        return Bundle::FromMemory("own", files)->Find<Note>("car")->Text;
    };
    EXPECT_EQ(read({}), "built in");
    auto other = Bundle::FromMemory("other", {{"x.txt", "loaded"}});
    Assets::Add(other);
    EXPECT_EQ(read({}), "loaded");
    EXPECT_EQ(read({{"x.txt", "own"}}), "own");
    EXPECT_EQ(read({{"x.txt", "own"}, {"cars/x.txt", "beside"}}), "beside");
    Assets::Remove(other);
    EXPECT_EQ(read({}), "built in");
}

TEST(Bundle, ForgetsWhatWasNotAskedForWithinTheSpanItKeeps) {
    auto bundle =
        Bundle::FromMemory("b", {{"early.txt", "1"}, {"again.txt", "2"}, {"late.txt", "3"}, {"via.txt", ">late"}});
    // Holding these references keeps the old objects alive, so a reloaded note cannot turn up at
    // the same address and pass for the old one.
    const Ref<Note> early = bundle->Find<Note>("early"), again = bundle->Find<Note>("again");
    const Ref<Note> late = bundle->Find<Note>("late");
    const std::uint64_t mark = Bundle::Asks();
    EXPECT_EQ(bundle->Find<Note>("again"), again);
    // Asks for the file that it refers to.
    bundle->Find<Note>("via");
    // Since the mark, again was asked for directly and late through via; early was not, so it
    // alone of the three is loaded anew.
    bundle->ClearCache({.After = mark, .UpTo = Bundle::Asks()});
    EXPECT_NE(bundle->Find<Note>("early"), early);
    EXPECT_EQ(bundle->Find<Note>("again"), again);
    EXPECT_EQ(bundle->Find<Note>("late"), late);
    bundle->ClearCache();
    EXPECT_NE(bundle->Find<Note>("again"), again);
}

TEST(Bundle, MissingAndCircularFilesAreErrorsEveryTime) {
    Assets::SetResources(Bundle::FromMemory("resources", {{"a.txt", ">b"}, {"b.txt", ">a"}, {"c.txt", ">gone"}}));
    // c comes twice because a failed load must fail the same way when repeated.
    for (auto [name, message] :
         {std::pair{"a", "a.txt: refers to itself"}, {"c", "gone: no such"}, {"c", "gone: no such"}})
        EXPECT_THAT([&] { Assets::Load<Note>(name); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(message)));
}

}  // namespace
}  // namespace vx
