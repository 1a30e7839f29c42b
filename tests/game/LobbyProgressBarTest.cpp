// The lobby's progress bar as the real lobby builds it: one cell per level, coloured by where the
// level stands against the current one, the current and the reward cells enlarged, and the hero in
// the reward skin standing on the cells of the levels that grant one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/LobbyProgressBar/Cell.h"
#include "UI/VoxelPortrait.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGradient.h"
#include "game/support/GameHarness.h"

using peakrun::testing::GameHarness;

namespace {

// Keeps the bar's children that carry a Cell, in child order, so index 0 is level 1. While the bar
// is not there yet the result is an empty list rather than a failure, which lets the tests poll
// this until eight cells exist.
std::vector<engine::GameObject*> CellsOf(GameHarness& game) {
    std::vector<engine::GameObject*> cells;
    if (engine::GameObject* bar = game.Find("ProgressBar")) {
        for (engine::Transform* child : bar->GetTransform().Children()) {
            if (child->GetGameObject().GetComponent<game::Cell>() != nullptr) {
                cells.push_back(&child->GetGameObject());
            }
        }
    }
    return cells;
}

// Searches exactly two levels down, cell to panel to hero, and knows the hero by its
// VoxelPortrait. Inactive objects are found too, because a cell without a reward still has a hero
// that is switched off.
engine::GameObject* RewardHero(engine::GameObject& cell) {
    for (engine::Transform* panel : cell.GetTransform().Children()) {
        for (engine::Transform* hero : panel->Children()) {
            if (hero->GetGameObject().GetComponent<game::VoxelPortrait>() != nullptr) {
                return &hero->GetGameObject();
            }
        }
    }
    return nullptr;
}

TEST(LobbyProgressBar, CellsFollowTheReachedLevelAndCarryTheRewardHeroes) {
    GameHarness game;
    // Level 3 is the highest one reached, so cells 1 and 2 are completed, cell 3 is current and
    // cells 4 to 8 come next.
    game.StoreSaveStoreText(
        "{\"IntDictionary\":{\"keys\":[\"MaxLevelReachedKey\"],\"values\":[3]},"
        "\"FloatDictionary\":{\"keys\":[],\"values\":[]},\"StringDictionary\":{\"keys\":[],\"values\":[]}}");
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    ASSERT_TRUE(game.RunUntil([&] { return CellsOf(game).size() == 8; }));
    game.RunFrames(1);
    const std::vector<engine::GameObject*> cells = CellsOf(game);

    // The level skins are granted at levels 2, 3 and 4 (LevelSkins): Shadow, Arctic, Robot.
    struct Expected {
        // Not read from the cell: it only picks which colour comparison the loop makes.
        const char* State;
        const char* Skin;  // "" for a cell without a reward
        int Animation;
        engine::Vector2 Size;
    };
    const engine::Vector2 plain{84, 84}, withContent{112, 150};
    // Entry i describes level i + 1. The animation number climbs 0, 1, 2, 3 over the first four
    // cells and then stays at 3.
    const Expected expected[] = {
        {"completed", "", 0, plain},
        {"completed", "Materials/Skins/Shadow", 1, withContent},
        {"current", "Materials/Skins/Arctic", 2, withContent},  // the reward's size wins over the current's
        {"next", "Materials/Skins/Robot", 3, withContent},
        {"next", "", 3, plain},
        {"next", "", 3, plain},
        {"next", "", 3, plain},
        {"next", "", 3, plain},
    };
    // Takes both ends of the gradient, so two cells count as equal only when both colours match.
    auto colours = [](engine::GameObject* cell) {
        const engine::UiGradient* gradient = cell->GetComponent<engine::UiGradient>();
        return std::vector<engine::Color>{gradient->Color1(), gradient->Color2()};
    };
    // The first and last cells serve as the samples for "completed" and "next". They must differ
    // from each other, or the comparisons below could not tell those two states apart.
    const std::vector<engine::Color> completed = colours(cells[0]);
    const std::vector<engine::Color> next = colours(cells[7]);
    EXPECT_NE(completed, next);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        const Expected& want = expected[i];
        const std::string state = want.State;
        if (state == "completed") {
            EXPECT_EQ(colours(cells[i]), completed);
        } else if (state == "next") {
            EXPECT_EQ(colours(cells[i]), next);
        } else {
            // No colour is fixed for the current cell; it only has to differ from both samples.
            EXPECT_NE(colours(cells[i]), completed);
            EXPECT_NE(colours(cells[i]), next);
        }
        const engine::Vector2 size = cells[i]->GetComponent<engine::RectTransform>()->SizeDelta();
        EXPECT_EQ(size.x, want.Size.x);
        EXPECT_EQ(size.y, want.Size.y);
        EXPECT_EQ(cells[i]->GetComponent<engine::Animator>()->GetInteger("AnimationNumber"), want.Animation);

        engine::GameObject* hero = RewardHero(*cells[i]);
        ASSERT_NE(hero, nullptr);
        // Each cell has its hero, but it shows only where the level grants a skin.
        EXPECT_EQ(hero->ActiveInHierarchy(), std::string(want.Skin) != "");
        const auto& material = hero->GetComponent<game::VoxelPortrait>()->GetMaterial();
        // A portrait without a material reads as an empty path, which is what the table holds for
        // cells without a reward.
        EXPECT_EQ(material != nullptr ? material->ResourcePath() : "", want.Skin);
    }
    EXPECT_FALSE(game.LogContainsError("no parameter"));
}

// A current cell without a reward takes the chosen size: a fresh save's level 1.
TEST(LobbyProgressBar, AFreshSaveMarksLevelOneCurrentAndSpreadsTheCellsInARow) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntilPlaying());
    ASSERT_TRUE(game.RunUntil([&] { return CellsOf(game).size() == 8; }));
    game.RunFrames(1);
    const std::vector<engine::GameObject*> cells = CellsOf(game);
    const engine::Vector2 first = cells[0]->GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_EQ(first.x, 112);
    EXPECT_EQ(first.y, 112);
    // Left to right without overlapping, the row centred on the bar.
    float lastRight = -1e9f;
    // Each cell's edges are its position minus and plus half its width: a cell 112 wide at x 0
    // runs from -56 to 56. The comparison is strict, so cells that merely touch fail as well.
    for (engine::GameObject* cell : cells) {
        const auto* rect = cell->GetComponent<engine::RectTransform>();
        const float left = rect->AnchoredPosition().x - rect->SizeDelta().x * 0.5f;
        EXPECT_GT(left, lastRight);
        lastRight = rect->AnchoredPosition().x + rect->SizeDelta().x * 0.5f;
    }
    const auto* firstRect = cells.front()->GetComponent<engine::RectTransform>();
    const auto* lastRect = cells.back()->GetComponent<engine::RectTransform>();
    // A centred row has outer edges that mirror each other: if the first cell starts at -400, the
    // last must end at 400.
    EXPECT_NEAR(firstRect->AnchoredPosition().x - firstRect->SizeDelta().x * 0.5f,
                -(lastRect->AnchoredPosition().x + lastRect->SizeDelta().x * 0.5f), 0.01f);
}

}  // namespace
