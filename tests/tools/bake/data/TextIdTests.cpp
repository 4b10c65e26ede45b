/*
 * Checks which strings the two scanners take for text ids, in the attributes of templates and in
 * code.
 */
#include "tests/support/TestSupport.h"
#include "tools/bake/data/TextIds.h"

namespace vx::bake {
namespace {

using testing::ElementsAre;

TEST(TextIds, AreFoundInAttributes) {
    // The @ must open the value and the id must follow at once, which rules out `me@example` and
    // `@ home`.
    EXPECT_THAT(TextIdsInTemplate(R"(<Panel title="@A_1"><Text text="@B" hint="me@example" note="@ home"/></Panel>)"),
                ElementsAre("A_1", "B"));
}

TEST(TextIds, AreFoundInCodeWhenWholeOrMarked) {
    // "D" counts despite the line break before it. "Prefix_" is only part of an id, "no" goes to
    // another function, and "Example" stands in a comment.
    EXPECT_THAT(TextIdsInCode(R"(
        GetText("A"); Show(won ? "B"_id : "C"_id); Log("no");
        LocalizationData::GetText(
            "D");
        GetText("Prefix_" + name); // and
        /// as in "Example"_id
    )"),
                ElementsAre("A", "B", "C", "D"));
}

}  // namespace
}  // namespace vx::bake
