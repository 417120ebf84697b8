/*
 * Builds the draw list from a label whose text exceeds the drawn limit, checks the cut and the log
 * over several frames, then swaps in a short text, which must be drawn whole.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

using namespace engine;
using namespace engine::ui;

TEST(UiTextTest, AVeryLongTextIsDrawnCutAtAWholeCharacterAndLoggedOnce) {
    harness::TestWorld tw;
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& label = tw.object("Label", &canvas.transform());
    label.addComponent<UiRect>().size = {400, 40};
    Text& text = label.addComponent<Text>();
    // A two-byte letter straddles the cut.
    text.text =
        std::string(Text::kMaxDrawnLength - 1, 'a') + "\xC3\xA9" + std::string(200'000, 'b');
    for (int frame = 0; frame < 3; ++frame) {
        const auto items = UiDrawList::build(tw.world());
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].text, std::string(Text::kMaxDrawnLength - 1, 'a'));
    }
    // The limit is 4096 here: 4095 letters, the two-byte letter and 200,000 more make 204,097
    // bytes. Cutting at 4096 would split that letter, so 4095 are kept.
    EXPECT_EQ(tw.logs().count("Text on \"Canvas/Label\": 204097 bytes of text; only the first 4095 "
                              "are drawn"),
              1);

    text.text = "short";
    EXPECT_EQ(UiDrawList::build(tw.world())[0].text, "short");
}
