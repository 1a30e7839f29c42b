/*
 * Drives the UI components through taps, direct button presses and stepped frames, then checks
 * objects, events and global state. Objects are built in code on one canvas and wired by
 * FieldSetter. Where a component should find its fields set when it wakes, its object is switched
 * off before the component is added and switched on after wiring. Game information, preferences,
 * save data and the link opener are process-wide, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "Logic/GameInformation.h"
#include "Logic/SaveLoadSystem.h"
#include "UI/ButtonMonoBehaivour.h"
#include "UI/ContinueButton.h"
#include "UI/CursorShower.h"
#include "UI/DeathCountReseter.h"
#include "UI/GamePanelCloser.h"
#include "UI/GoToLinkButton.h"
#include "UI/MobilePanel.h"
#include "UI/OpenDevelopmentPanelButton.h"
#include "UI/Panel.h"
#include "UI/PlayerPrefsClearerButton.h"
#include "UI/RequestReview.h"
#include "UI/TextChangerOnPlatform.h"
#include "UI/TimeScaler.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/FieldSetter.h"
#include "support/UiFixture.h"

namespace peakrun::testing {
namespace {

using engine::Vector2;

// Records the argument of each AfterOpen call in order, so one list shows opens and closes as a
// single sequence.
class CountingPanel : public game::Panel {
public:
    std::vector<bool> AfterOpenCalls;

protected:
    void AfterOpen(bool open) override { AfterOpenCalls.push_back(open); }
};

// A subclass whose own action must run before ButtonClick.
class LoggingButton : public game::ButtonMonoBehaivour {
public:
    // Borrowed from the test, which must set it before the first click because OnButtonClick
    // dereferences it unchecked.
    std::vector<std::string>* Order = nullptr;
    // The override raises ButtonClick itself, after its own entry, and that is what puts "own
    // action" ahead of the listeners' entries.
    void OnButtonClick() override {
        Order->push_back("own action");
        RaiseButtonClick();
    }
};

class UiPanelsTest : public UiFixture {
protected:
    // The base fixture goes first and the canvas last, so test objects are created over cleared
    // state. Preferences live in memory, which keeps the tests away from stored ones.
    void SetUp() override {
        UiFixture::SetUp();
        game::GameInformation::Reset();
        engine::PlayerPrefs::OpenInMemory();
        game::SaveLoadSystem::ResetForTests();
        _canvas = MakeCanvas();
    }
    // The opener goes first: a test may have installed a lambda holding references to its locals,
    // and those are already gone when this runs.
    void TearDown() override {
        engine::ExternalBrowser::SetOpener(nullptr);
        UiFixture::TearDown();
        engine::PlayerPrefs::Close();
        game::GameInformation::Reset();
    }

    // A button at `center` with the game component T on it.
    template <class T>
    T* MakeGameButton(const char* name, Vector2 center) {
        // The box is 160 by 80 around its centre: at {300, 300} it covers x 220 to 380 and y 260
        // to 340, so it does not overlap a second button at {700, 300}.
        engine::GameObject* object = MakeBox<engine::Button>(*_canvas, name, center, {160, 80});
        return object->AddComponent<T>();
    }

    // The box covers x 1450 to 1550 and y 750 to 850, clear of the buttons that the tests tap at y
    // 300, so showing it cannot cover them.
    engine::GameObject* MakeContent(const char* name, bool active) {
        engine::GameObject* object = MakeBox(*_canvas, name, {1500, 800}, {100, 100});
        object->SetActive(active);
        return object;
    }

    engine::Canvas* _canvas = nullptr;
};

TEST_F(UiPanelsTest, OpeningRepeatsEveryStepEvenWhenAlreadyOpen) {
    engine::GameObject* content = MakeContent("Content", false);
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<CountingPanel>();
    panel->SetPanelObject(content);
    int opened = 0;
    int closed = 0;
    panel->OnOpen().Add([&] { ++opened; });
    panel->OnClose().Add([&] { ++closed; });

    panel->Open();
    // The panel is open by now, yet the count must reach 2: events and the AfterOpen hook follow
    // the calls, not changes of state. The second Close below is held to the same rule.
    panel->Open(true);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(opened, 2);
    panel->Close();
    panel->Close();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(panel->AfterOpenCalls, (std::vector<bool>{true, true, false, false}));
}

TEST_F(UiPanelsTest, OpeningAPanelGivesTheSelectionToItsFirstControl) {
    engine::GameObject* content = MakeContent("Menu", false);
    // "First" is both created earlier and given the larger y (80 against 20), so creation order
    // and position agree on which control is first.
    engine::GameObject* first = MakeBox<engine::Button>(*content->GetComponent<engine::RectTransform>(), "First",
                                                        {50, 80}, {40, 20});
    MakeBox<engine::Button>(*content->GetComponent<engine::RectTransform>(), "Second", {50, 20}, {40, 20});
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<game::Panel>();
    panel->SetPanelObject(content);
    panel->Open();
    EXPECT_EQ(engine::EventSystem::Selected(), first);
}

TEST_F(UiPanelsTest, ATappedButtonRunsTheOverrideThenRaisesButtonClick) {
    std::vector<std::string> order;
    auto* button = MakeGameButton<LoggingButton>("Logging", {300, 300});
    button->Order = &order;
    button->ButtonClick().Add([&] { order.push_back("ButtonClick"); });
    Tap({300, 300});
    EXPECT_EQ(order, (std::vector<std::string>{"own action", "ButtonClick"}));

    // Once the component is gone its button clicks into nothing.
    engine::Object::Destroy(button);
    // A frame passes so that the destruction has taken effect before the next tap. Only the
    // component was destroyed; its game object and engine button are still there to be hit.
    Step();
    Tap({300, 300});
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(UiPanelsTest, ReviewIsRequestedOnlyOnTheFirstClickOfTheSceneLife) {
    auto* review = MakeGameButton<game::RequestReview>("Review", {300, 300});
    int clicks = 0;
    review->ButtonClick().Add([&] { ++clicks; });
    // Three taps give one ButtonClick: after the first, the component withholds its event as well
    // as the review request.
    for (int i = 0; i < 3; ++i) {
        Tap({300, 300});
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(review->ReviewRequested());
    EXPECT_TRUE(Log.Contains("Review requested"));
}

TEST_F(UiPanelsTest, DevelopmentPanelStaysHiddenForNineClicksAndOpensOnTheTenth) {
    engine::GameObject* development = MakeContent("Development", false);
    auto* door = MakeGameButton<game::OpenDevelopmentPanelButton>("Door", {300, 300});
    FieldSetter(*door).Set("_panel", development);
    int clicks = 0;
    door->ButtonClick().Add([&] { ++clicks; });
    // Press clicks the button directly, with no touch input and no frames between presses, so the
    // count depends on clicks alone and not on time.
    for (int i = 0; i < 9; ++i) {
        door->GetButton()->Press();
    }
    EXPECT_FALSE(development->ActiveSelf());
    door->GetButton()->Press();
    EXPECT_TRUE(development->ActiveSelf());
    // An eleventh press shows that the panel is not toggled shut and that the counter runs on past
    // the threshold, with ButtonClick raised on each press.
    door->GetButton()->Press();
    EXPECT_TRUE(development->ActiveSelf());
    EXPECT_EQ(door->Counter(), 11);
    EXPECT_EQ(clicks, 11);
}

TEST_F(UiPanelsTest, CursorAfterAnAdvertFollowsWhetherTheGamePanelIsActive) {
    struct Case {
        bool GamePanelActive;
        bool Locked;
    };
    // Objects of the first round stay alive in the second. Each shower is wired to its own panel
    // by pointer, so the repeated names do not matter.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        engine::GameObject* gamePanel = MakeContent("GamePanel", c.GamePanelActive);
        auto* shower = engine::GameObject::Create("Shower")->AddComponent<game::CursorShower>();
        FieldSetter(*shower).Set("_gamePanel", gamePanel);
        // Both rounds start from a locked cursor, so the checks after OnStartShowingAds prove that
        // the advert released it. Afterwards {true, true} must end locked and hidden, {false,
        // false} free and visible.
        game::GameInformation::LockCursor(true);
        shower->OnStartShowingAds();
        EXPECT_FALSE(engine::Cursor::IsLocked());
        EXPECT_TRUE(engine::Cursor::IsVisible());
        shower->OnEndShowingAds();
        EXPECT_EQ(engine::Cursor::IsLocked(), c.Locked) << "game panel active: " << c.GamePanelActive;
        EXPECT_EQ(engine::Cursor::IsVisible(), !c.Locked);
    }
}

TEST_F(UiPanelsTest, ContinueClosesTheLobbyShowsTheGamePanelAndOpensTheTouchControls) {
    engine::GameObject* lobbyContent = MakeContent("LobbyContent", false);
    engine::GameObject* gamePanel = MakeContent("GamePanel", true);
    engine::GameObject* touchControls = MakeContent("TouchControls", false);
    auto* lobby = engine::GameObject::Create("Lobby")->AddComponent<game::Panel>();
    lobby->SetPanelObject(lobbyContent);
    auto* closer = engine::GameObject::Create("Closer");
    // Kept inactive until both fields are set, so the component wakes with its panel and lobby in
    // place. The Mobile object below is handled the same way.
    closer->SetActive(false);
    auto* closerComponent = closer->AddComponent<game::GamePanelCloser>();
    FieldSetter(*closerComponent).Set("_panel", gamePanel).Set("_lobbyPanel", lobby);
    closer->SetActive(true);

    auto* continueButton = MakeGameButton<game::ContinueButton>("Continue", {300, 300});
    FieldSetter(*continueButton).Set("_lobbyPanel", lobby);
    // The plain base class is enough here, since the mobile panel needs nothing from this button
    // but its click.
    auto* toLobby = MakeGameButton<game::ButtonMonoBehaivour>("ToLobby", {700, 300});
    engine::GameObject* mobileObject = engine::GameObject::Create("Mobile");
    mobileObject->SetActive(false);
    auto* mobile = mobileObject->AddComponent<game::MobilePanel>();
    FieldSetter(*mobile)
        .Set("_panel", touchControls)
        .Set("_continueButton", continueButton)
        .Set("_goToLobbyButton", toLobby);
    mobileObject->SetActive(true);
    // The first frame is the moment a continued level would open the touch controls. GameContinue
    // has not been set here, so they must stay closed.
    Step();
    EXPECT_FALSE(touchControls->ActiveSelf()) << "a fresh level does not open the touch controls";

    // Opening the lobby hides the game panel through the closer. The tap on Continue then has to
    // undo that, close the lobby and open the touch controls, all from one click.
    lobby->Open();
    EXPECT_FALSE(gamePanel->ActiveSelf());
    Tap({300, 300});
    EXPECT_FALSE(lobbyContent->ActiveSelf());
    EXPECT_TRUE(gamePanel->ActiveSelf());
    EXPECT_TRUE(touchControls->ActiveSelf());
    Tap({700, 300});
    EXPECT_FALSE(touchControls->ActiveSelf());
}

TEST_F(UiPanelsTest, TouchControlsOpenOnTheFirstFrameOfAContinuedLevel) {
    // Set before the object wakes and before any frame runs, because the panel acts on it in its
    // first frame.
    game::GameInformation::GameContinue = true;
    engine::GameObject* touchControls = MakeContent("TouchControls", false);
    engine::GameObject* object = engine::GameObject::Create("Mobile");
    object->SetActive(false);
    auto* mobile = object->AddComponent<game::MobilePanel>();
    // Neither button field is wired in this test; opening on the first frame does not depend on
    // them.
    mobile->SetPanelObject(touchControls);
    object->SetActive(true);
    // Waking the object alone opens nothing; the change comes with the frame stepped next.
    EXPECT_FALSE(touchControls->ActiveSelf());
    Step();
    EXPECT_TRUE(touchControls->ActiveSelf());
    EXPECT_TRUE(mobile->IsMobile());
}

TEST_F(UiPanelsTest, PlatformTextTimeScaleAndDeathResetApplyOnTheFirstFrame) {
    for (const bool mobile : {true, false}) {
        game::GameInformation::SetPlatformIsMobile(mobile);
        engine::GameObject* label = MakeBox<engine::Text>(*_canvas, "Hint", {300, 300}, {400, 60});
        engine::GameObject* holder = engine::GameObject::Create("Changer");
        holder->SetActive(false);
        auto* changer = holder->AddComponent<game::TextChangerOnPlatform>();
        // The std::string wrappers make the setter hold strings, as it fills a field only when the
        // held type is exactly the field's type.
        FieldSetter(*changer)
            .Set("_text", label->GetComponent<engine::Text>())
            .Set("_androidText", std::string("Tap"))
            .Set("_pcText", std::string("Click"));
        holder->SetActive(true);
        Step();
        EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), mobile ? "Tap" : "Click");
    }

    // The count is raised to 1 before the listener is added, so the list holds just the reset's
    // notification, {0}, and the reset has something to clear.
    game::SaveLoadSystem::AddDeathCount();
    std::vector<int> deaths;
    game::SaveLoadSystem::DeathCountChanged.Add([&](int count) { deaths.push_back(count); });
    engine::GameObject* reseter = engine::GameObject::Create("Reseter");
    reseter->AddComponent<game::DeathCountReseter>();
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<game::TimeScaler>();
    // Written as 0.0f because a plain 0 would be held as an int and would not match a float field.
    FieldSetter(*scaler).Set("_timeScale", 0.0f);
    Step();
    EXPECT_EQ(game::SaveLoadSystem::DeathCount(), 0);
    EXPECT_EQ(deaths, (std::vector<int>{0}));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "set again every frame";
}

TEST_F(UiPanelsTest, LinkButtonOpensOnlyWebLinksThroughTheOpener) {
    std::vector<std::string> opened;
    // Stands in for the real browser: it records the address and reports success, so a refused
    // link shows up as an empty list.
    engine::ExternalBrowser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* Url;
        bool Opens;
    };
    const Case cases[] = {{"https://example.com/peak-run?from=game", true},
                          {"http://example.com", true},
                          {"file:///etc/passwd", false},
                          {"--help", false},
                          {"https://example.com/a b", false},
                          {"javascript:alert(1)", false}};
    auto* link = MakeGameButton<game::GoToLinkButton>("Link", {300, 300});
    int clicks = 0;
    link->ButtonClick().Add([&] { ++clicks; });
    for (const Case& c : cases) {
        // Cleared for each case, so the size is 1 or 0 for this link alone.
        opened.clear();
        FieldSetter(*link).Set("_url", std::string(c.Url));
        link->GetButton()->Press();
        EXPECT_EQ(opened.size(), c.Opens ? 1u : 0u) << c.Url;
    }
    // Six cases, six clicks: ButtonClick is raised for the four refused links too.
    EXPECT_EQ(clicks, 6);
}

TEST_F(UiPanelsTest, PrefsClearerDeletesEveryKey) {
    // One integer and one string, so clearing is checked across value types.
    engine::PlayerPrefs::SetInt("a", 1);
    engine::PlayerPrefs::SetString("b", "x");
    auto* clearer = MakeGameButton<game::PlayerPrefsClearerButton>("Clear", {300, 300});
    int clicks = 0;
    clearer->ButtonClick().Add([&] { ++clicks; });
    Tap({300, 300});
    EXPECT_TRUE(engine::PlayerPrefs::Keys().empty());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace peakrun::testing
