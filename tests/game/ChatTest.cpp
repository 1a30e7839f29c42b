// The chat: phrases drawn without repeats, one colour per nickname, the log's lines with their
// colour tags, player text that cannot change colours or layout, and the speech bubbles over bots.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Data/PlayerText.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Logic/ChatText.h"
#include "NPC/IPhrasesService.h"
#include "NPC/NPCPhrasesGenerator.h"
#include "NPC/PhrasePanel.h"
#include "NPC/PhrasesService.h"
#include "NPC/SceneNPC.h"
#include "StaticData/GetNextStringList.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/support/GameHarness.h"
#include "support/FieldSetter.h"

using peakrun::testing::GameHarness;
using peakrun::testing::GameHarnessOptions;

namespace {

// Checks the chat from its parts up to the running game. The first tests drive the phrase service,
// the colour conversion and the text cleaning on their own, with phrase lists built by the helper
// below. The ChatInGame tests then boot a level and follow phrases from the service, or from a
// bot's generator, into the chat's lines and the speech bubble. Random draws are seeded where a
// service is tested over several phrases, so a failure can be repeated.
std::shared_ptr<game::GetNextStringList> Phrases(std::vector<std::string> list) {
    auto phrases = std::make_shared<game::GetNextStringList>();
    phrases->List = std::move(list);
    return phrases;
}

TEST(PhrasesService, DrawsWithoutRepeatsUntilOneIsLeftThenRefills) {
    std::set<std::string> thirds;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeded before the service is built, so that draws made in its constructor would follow
        // the seed too.
        engine::Random::InitState(seed);
        game::PhrasesService service(Phrases({"A", "B", "C"}));
        const std::string first = service.GetNextPhrase();
        const std::string second = service.GetNextPhrase();
        EXPECT_NE(first, second) << "seed " << seed;
        // Three phrases less two draws leave one, which is the point at which the next call
        // refills.
        EXPECT_EQ(service.PhrasesLeftInCycle(), 1u);
        const std::string third = service.GetNextPhrase();  // refilled: any of the three
        thirds.insert(third);
        // Handing out the last phrase without a refill would leave 0; refilling to three and
        // drawing one leaves 2.
        EXPECT_EQ(service.PhrasesLeftInCycle(), 2u);
    }
    // Forty seeds give the third draw enough chances to land on each phrase at least once.
    EXPECT_EQ(thirds, (std::set<std::string>{"A", "B", "C"}));
}

TEST(PhrasesService, OnePhraseComesEveryTimeAndAnEmptyListGivesNothing) {
    // A list of one is at its refill point from the start, so the rule against repeats must not
    // block its only phrase.
    game::PhrasesService one(Phrases({"Only"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(one.GetNextPhrase(), "Only");
    }
    game::PhrasesService none(Phrases({}));
    EXPECT_EQ(none.GetNextPhrase(), "");
    // A null list counts as an empty one: the call gives back an empty string and does not fail.
    game::PhrasesService missing(nullptr);
    EXPECT_EQ(missing.GetNextPhrase(), "");
}

TEST(PhrasesService, ANicknameKeepsItsBrightColourAndSharesItWithItsNamesake) {
    engine::Random::InitState(3);
    game::PhrasesService service(Phrases({"x"}));
    std::vector<game::PhraseInformation> said;
    service.PhraseSaid().Add([&](game::PhraseInformation p) { said.push_back(p); });
    for (const char* nickname : {"Nova", "Pixel", "Nova", "Nova", "Pixel"}) {
        service.SayPhrase(nickname, "hi");
    }
    // The handler runs inside SayPhrase, so all five phrases are already here without a frame
    // being run. It is an ASSERT because the lines below index into the vector.
    ASSERT_EQ(said.size(), 5u);
    // Nova spoke at 0, 2 and 3, Pixel at 1 and 4. Nothing is asserted about Nova's colour against
    // Pixel's.
    EXPECT_EQ(said[0].NicknameColor, said[2].NicknameColor);
    EXPECT_EQ(said[0].NicknameColor, said[3].NicknameColor);
    EXPECT_EQ(said[1].NicknameColor, said[4].NicknameColor);
    for (const game::PhraseInformation& p : said) {
        float h = 0, s = 0, v = 0;
        engine::Color::RGBToHSV(p.NicknameColor, h, s, v);
        // Saturation and value are worked back from the RGB colour, so the lower bound of 0.5 gets
        // a little slack for float rounding.
        EXPECT_GE(s, 0.5f - 1e-5f);
        EXPECT_GE(v, 0.5f - 1e-5f);
        EXPECT_EQ(p.NicknameColor.a, 1.0f);
    }
}

TEST(ChatText, ColoursBecomeSixUpperCaseHexDigitsWithHalvesRoundedToEven) {
    struct Case {
        float Value;
        const char* Hex;
    };
    // 0.5 * 255 = 127.5 is the tie, and it goes to the even 128, hex 80. 0.02 * 255 = 5.1 becomes
    // 5 and is padded to two digits, without which a colour would come out shorter than six.
    for (const Case& c : {Case{0.5f, "80"}, Case{1.0f, "FF"}, Case{0.0f, "00"}, Case{0.02f, "05"}}) {
        EXPECT_EQ(game::ChatText::FloatNormalizedToHex(c.Value), c.Hex) << c.Value;
    }
    // The alpha of 0.3 leaves no trace in the result; only red, green and blue are written.
    EXPECT_EQ(game::ChatText::RgbToHex({1, 0, 0, 0.3f}), "FF0000");
    EXPECT_EQ(game::ChatText::RgbToHex({0.5f, 0.5f, 0.5f, 1}), "808080");
    EXPECT_EQ(game::ChatText::DecToHex(10), "0A");
}

TEST(PlayerText, IsCleanedForTheChatAndQuotedForTheLog) {
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    // Line breaks and tabs turn into spaces, while the bell character is dropped. Each byte that
    // is not valid UTF-8 becomes one U+FFFD (EF BF BD), so the cut sequence E2 82 and the overlong
    // C0 AF give two each. The limit of 200 is longer than any of these texts and plays no part.
    for (const Case& c : {Case{"hello", "hello"}, Case{"two\nlines\tand\r", "two lines and "},
                          Case{"bell\x07", "bell"}, Case{"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
                          Case{"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"}, Case{"Привет, dünya", "Привет, dünya"},
                          Case{"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"}}) {
        EXPECT_EQ(game::PlayerText::Sanitize(c.Typed, 200), c.Shown) << c.Typed;
    }
    // Each of these letters takes two bytes in UTF-8, so the result is six bytes long; cutting at
    // three bytes would split the second letter.
    EXPECT_EQ(game::PlayerText::Sanitize("ЖЖЖЖЖ", 3), "ЖЖЖ") << "cut by characters, not bytes";
    EXPECT_EQ(game::PlayerText::EscapeRichText("<color=#FF0000>red</color>"), "\xE2\x80\xB9" "color=#FF0000>red\xE2\x80\xB9/color>");
    // The line feed is written out as \x0A and the inner quotes are escaped, which keeps a logged
    // text on one line and its end recognisable.
    EXPECT_EQ(game::PlayerText::Quoted("say \"hi\"\n"), "\"say \\\"hi\\\"\\x0A\"");
}

// The real game on level 1, its chat in the HUD and its bots released quickly.
class ChatInGame : public ::testing::Test {
protected:
    void SetUp() override {
        GameHarnessOptions options;
        options.StartLevel = 1;
        _game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(_game->Boot());
        ASSERT_TRUE(_game->RunUntilPlaying());
        _chat = _game->FindComponent<game::ChatText>();
        ASSERT_NE(_chat, nullptr);
        // The tests never connect this service to _chat; a phrase said here gets there through the
        // game's own wiring.
        _phrases = game::AllServices::Container().Single<game::IPhrasesService>();
        ASSERT_NE(_phrases, nullptr) << "the twelfth service";
    }

    std::unique_ptr<GameHarness> _game;
    game::ChatText* _chat = nullptr;
    game::IPhrasesService* _phrases = nullptr;
};

TEST_F(ChatInGame, EachLineHasTheSpeakersColourAndMarkupInTextNeverChangesIt) {
    // No frame runs between these two calls and the read below, so no bot can slip a line in
    // between and the last two lines are these.
    _phrases->SayPhrase("Rocket", "Let's go!");
    _phrases->SayPhrase("<color=#FF0000>Evil", "hi\n<b>there</b></color>");
    const std::vector<std::string> lines = _chat->LastLines(2);
    ASSERT_EQ(lines.size(), 2u);
    const std::string& rocket = lines[0];
    ASSERT_EQ(rocket.rfind("<color=#", 0), 0u);
    // The opening "<color=#" is 8 characters and the hex digits are 6, so position 14 is the ">"
    // that closes the tag. The colour itself is random and is skipped.
    EXPECT_EQ(rocket.substr(14), ">[Rocket]:</color> Let's go! ");
    const std::string& evil = lines[1];
    // Searching from position 1 steps over the template's own tag at 0; a second one could only
    // come from the nickname or the phrase.
    EXPECT_EQ(evil.find("<color=", 1), std::string::npos) << evil;
    EXPECT_EQ(evil.find("</color>"), evil.rfind("</color>")) << "one closing tag, the template's";
    // The typed line break has become a space and "<b>" has lost its opening bracket. The literal
    // is split since "b" is a hex digit too.
    EXPECT_NE(evil.find("hi \xE2\x80\xB9" "b>there"), std::string::npos) << evil;
    EXPECT_EQ(_chat->Text().back(), '\n');
    // Both searches must stop at the same place: the first line break has to be followed directly
    // by the next line's opening tag. A break left inside a phrase would be followed by other
    // text.
    EXPECT_EQ(_chat->Text().find("\n"), _chat->Text().find("\n" "<color=#")) << "a line break only ends a line";
}

TEST_F(ChatInGame, EveryReleasedBotSpeaksIntoTheChatUnderItsNickname) {
    _game->RunSeconds(90.0);
    std::set<std::string> speakers;
    for (const std::string& line : _chat->LastLines(200)) {
        const std::size_t open = line.find('[');
        // Takes what stands between the brackets: with "[" at 15 and "]" at 22 the length is 22 -
        // 15 - 1 = 6, as in "Rocket".
        speakers.insert(line.substr(open + 1, line.find(']') - open - 1));
    }
    for (const auto& bot : _game->Factory()->Npcs()) {
        // The set holds each name once however often its bot spoke, so 1 means that it spoke at
        // all.
        EXPECT_EQ(speakers.count(bot->NickName()), 1u) << bot->NickName() << " has spoken";
    }
}

// A second phrase within the showing time restarts it: the bubble stays six seconds from the second.
TEST_F(ChatInGame, ASecondPhraseKeepsTheSpeechBubbleOpenSixSecondsFromIt) {
    // Has to come before the wait for the first bot's initialisation below, so that the long delay
    // is in place before that bot could pick a shorter one.
    for (const auto& npc : _game->Factory()->Npcs()) {
        // The bots keep quiet on their own for this test: only the phrases it asks for are said.
        peakrun::testing::FieldSetter(*npc->GetComponent<game::NPCPhrasesGenerator>())
            .Set("_startPhraseDelayBordersInSeconds", engine::Vector2(100, 100));
    }
    ASSERT_TRUE(_game->RunUntil([&] { return _game->Factory()->Npcs()[0]->IsInitialized(); }, 60 * 15));
    game::SceneNPC* bot = _game->Factory()->Npcs()[0].Get();
    auto* speaker = bot->GetComponent<game::NPCPhrasesGenerator>();
    auto* bubble = bot->GetTransform().Find("Container/Speech")->GetGameObject().GetComponent<game::PhrasePanel>();
    ASSERT_NE(bubble, nullptr);
    _game->RunFrames(2);

    speaker->SayNextPhrase();
    EXPECT_TRUE(bubble->IsShowing());
    _game->RunSeconds(4.0);
    // Said four seconds into the first phrase's six. If the first timer still ran, the bubble
    // would close two seconds from here, long before the check at 5.9.
    speaker->SayNextPhrase();
    // Kept to show later that the bubble still holds the second phrase and has not gone back to
    // the first.
    const std::string second = bubble->Text();
    const float secondAt = engine::Time::GetTime();
    _game->RunUntil([&] { return engine::Time::GetTime() >= secondAt + 5.9f; }, 60 * 10);
    EXPECT_TRUE(bubble->IsShowing()) << "still up 5.9 s after the second phrase";
    EXPECT_EQ(bubble->Text(), second);
    // The checks at 5.9 and 6.1 enclose the six seconds from both sides. The waits go by game
    // time, and the margin of 0.1 allows for the last frame overshooting.
    _game->RunUntil([&] { return engine::Time::GetTime() >= secondAt + 6.1f; }, 60 * 10);
    EXPECT_FALSE(bubble->IsShowing()) << "down after six seconds";
}

}  // namespace
