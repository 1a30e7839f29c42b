// SourceAudio and its providers on the virtual output, playing catalogue keys of the test content.

#include <gtest/gtest.h>

#include <string>

#include "Audio/Core/AudioAutoPause.h"
#include "Audio/Providers/EngineAudioProvider.h"
#include "Audio/Providers/JsAudioProvider.h"
#include "Audio/Providers/StreamingAudioProvider.h"
#include "Audio/Providers/WebAudio.h"
#include "Audio/Utils/AudioSourceAudioExtension.h"
#include "AudioGame.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace {

using game::SourceAudio;

class AudioSourceScenario : public peakrun::testing::AudioGame {
protected:
    // The engine's source sits on the same object as SourceAudio. Reaching it directly lets a test
    // check what really plays, or interfere behind SourceAudio's back.
    static engine::AudioSource& Engine(SourceAudio& source) {
        return *source.GetGameObject().GetComponent<engine::AudioSource>();
    }
    // Folds "not playing" and "no clip" into one text, so a single comparison checks both the
    // playing state and the clip's name.
    static std::string PlayingClip(SourceAudio& source) {
        const auto& clip = Engine(source).Clip();
        return Engine(source).IsPlaying() && clip ? clip->Name() : std::string("(silent)");
    }
    // Adds a subscription on every call, so calling it twice for one source would count each end
    // twice.
    void CountFinished(SourceAudio& source) {
        finished = 0;
        source.OnFinished.Add([this] { ++finished; });
    }
    int finished = 0;
};

TEST_F(AudioSourceScenario, PlayReplacesTheClipAndSetsTheKeyAtOnce) {
    SourceAudio& source = MakeSource();
    CountFinished(source);
    source.Play("Long");
    Step(10);
    ASSERT_EQ(PlayingClip(source), "MusicSunset.ogg");
    source.Play("Jump");
    EXPECT_EQ(source.CurrentKey, "Jump");
    EXPECT_EQ(PlayingClip(source), "Jump.ogg") << "fetched from the cache within the call";
    Step(60);
    EXPECT_EQ(finished, 1) << "the replaced clip reports nothing; the new one ends once";
}

TEST_F(AudioSourceScenario, EndOfAClipIsReportedOnceOrOncePerPassWhenLooping) {
    // 0.023 s does not divide the 0.1 s clip evenly, so its end falls between two frames (0.1 /
    // 0.023 is about 4.3).
    const float frameTimes[] = {1.0f / 30, 1.0f / 60, 1.0f / 144, 0.023f};
    for (float frameTime : frameTimes) {
        SCOPED_TRACE(frameTime);
        SourceAudio& once = MakeSource("Once");
        SourceAudio& looping = MakeSource("Looping");
        int onceEnds = 0;
        int loopEnds = 0;
        once.OnFinished.Add([&] { ++onceEnds; });
        looping.OnFinished.Add([&] { ++loopEnds; });
        looping.SetLoop(true);
        once.Play("Short");
        looping.Play("Short");  // 0.1 s
        // Rounds down to whole frames: at 1/30 s this gives 31 frames, about 1.03 s, or roughly
        // ten passes of the 0.1 s clip.
        Step(static_cast<int>(1.05f / frameTime), frameTime);
        EXPECT_EQ(onceEnds, 1);
        // The range allows for passes rounded up to whole frames. At 1/30 s a pass is three frames
        // long; if each restart cost one more, 31 frames would still hold seven passes.
        EXPECT_GE(loopEnds, 7);
        EXPECT_LE(loopEnds, 10);
        EXPECT_TRUE(Engine(looping).IsPlaying());
        EXPECT_TRUE(Log.Contains("Audio Loop: Short"));
        // Both sources must go before this round ends, since their handlers hold references to the
        // counters declared inside the loop. The step afterwards lets the removal take effect
        // before the next round reuses the names.
        engine::Object::Destroy(&once.GetGameObject());
        engine::Object::Destroy(&looping.GetGameObject());
        Step();
    }
}

TEST_F(AudioSourceScenario, StopEmptiesTheKeyAndNoEndFollows) {
    SourceAudio& source = MakeSource();
    CountFinished(source);
    source.Play("Jump");
    Step(3);
    source.Stop();
    EXPECT_EQ(source.CurrentKey, "");
    // Sixty steps are enough for this clip to end by itself, as the replacing test shows, so a
    // late end report would be caught here.
    Step(60);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceScenario, SourceStoppedFromOutsideCountsAsFinishedOnTheNextFrame) {
    SourceAudio& source = MakeSource();
    CountFinished(source);
    source.Play("Long");
    Step(5);
    // This bypasses SourceAudio, which notices that playback has ceased when it next updates. That
    // is why the count is still 0 right after the call and 1 a step later, whereas SourceAudio's
    // own Stop raises no end at all.
    Engine(source).Stop();
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioSourceScenario, OneShotLeavesTheKeyAndTheLoopAndRaisesNoEnd) {
    SourceAudio& source = MakeSource();
    CountFinished(source);
    source.SetLoop(true);
    source.Play("Long");
    Step(2);
    game::AudioSourceAudioExtension::PlayOneShot(source, game::AudioDataProperty("Jump"));
    EXPECT_EQ(source.CurrentKey, "Long");
    // The one-shot is kept in a list of its own beside the main clip and leaves that list once it
    // has played out.
    EXPECT_EQ(Engine(source).OneShots().size(), 1u);
    Step(60);
    EXPECT_TRUE(Engine(source).OneShots().empty());
    EXPECT_EQ(PlayingClip(source), "MusicSunset.ogg") << "the loop keeps going";
    EXPECT_EQ(finished, 0);
}

TEST_F(AudioSourceScenario, BadKeysAreReportedByNameAndStaySilent) {
    SourceAudio& source = MakeSource("Chime");
    // Dropping the earlier lines leaves the four calls below to account for the error count: one
    // each for the empty key, "Silent" and "Nope", and none for "Missing".
    Log.Clear();
    source.Play("");
    source.Play("Silent");
    source.Play("Nope");
    source.Play("Missing");
    Step(3);
    EXPECT_EQ(PlayingClip(source), "(silent)");
    EXPECT_TRUE(Log.ContainsError("key is empty, Source Audio PlaySound: Chime"));
    EXPECT_TRUE(Log.ContainsError("Audio Management not found clip at key: Silent,\n Source Audio PlaySound: Chime"));
    EXPECT_TRUE(Log.ContainsError("Audio Database not found data at key: Nope"));
    EXPECT_FALSE(Log.ContainsError("not found clip at key: Nope")) << "an unknown key is the catalogue's to report";
    EXPECT_EQ(Log.ErrorCount(), 3u) << "the missing file was reported once, when the catalogue loaded";
}

TEST_F(AudioSourceScenario, VolumeSetThroughTheComponentSurvivesARefresh) {
    SourceAudio& source = MakeSource();
    source.SetVolume(0.25f);
    source.SetMute(true);
    // The refresh must not bring back the catalogue's own volume. The value is checked on the
    // component and on the engine source, since the two could drift apart.
    source.RefreshData();
    EXPECT_EQ(source.Volume(), 0.25f);
    EXPECT_TRUE(source.Mute());
    EXPECT_EQ(Engine(source).Volume(), 0.25f);
}

TEST_F(AudioSourceScenario, StreamingProviderResumesWhereFocusWasLost) {
    SourceAudio& source = MakeSource("Radio");
    game::StreamingAudioProvider streaming(source);
    // The provider is driven directly here, so the test sets the key that SourceAudio's Play would
    // have set.
    source.CurrentKey = "Long";
    streaming.Play("Long");
    Step(1);
    Engine(source).SetTime(12.5f);
    streaming.UnFocus();
    EXPECT_FLOAT_EQ(streaming.LastTime(), 12.5f);
    Step(120);
    // Moves playback away from the remembered 12.5 s. Without this a Focus that restored nothing
    // could go unnoticed.
    Engine(source).SetTime(40.0f);
    streaming.Focus();
    EXPECT_FLOAT_EQ(Engine(source).Time(), 12.5f);
    EXPECT_TRUE(Log.Contains("LongSet Last Time: 12.5"));
    EXPECT_TRUE(Log.Contains("Long Last Time: 12.5"));
    EXPECT_TRUE(Log.Contains("Start play audio: Long"));

    // Focus lost at position 0: nothing to restore.
    streaming.Stop();
    // Playing again after a stop starts at 0. The 30 steps of 1/60 s then make 0.5 s, and the
    // check shows that Focus leaves that position alone instead of rewinding to 0 or to the older
    // 12.5.
    streaming.Play();
    streaming.UnFocus();
    Step(30);
    streaming.Focus();
    EXPECT_NEAR(Engine(source).Time(), 0.5f, 1e-3);
}

TEST_F(AudioSourceScenario, JsProviderKeepsOnlyItsBookkeeping) {
    SourceAudio& source = MakeSource("Web");
    game::JsAudioProvider js(source);
    struct Case {
        float Set;
        float Stored;
    };
    // Volumes are clamped to 0..1 when stored: 1.7 becomes 1, -0.2 becomes 0 and 0.4 is kept as it
    // is.
    for (Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        js.SetVolume(c.Set);
        EXPECT_EQ(js.Volume(), c.Stored) << c.Set;
    }
    EXPECT_EQ(js.Pitch(), 1.0f);
    js.SetPitch(2.0f);
    js.PlayOneShot("Jump");
    // Play still resolves the key to its file path and logs the start, although IsPlaying stays
    // false afterwards.
    js.Play("Lazy");
    EXPECT_EQ(js.LastClipPath(), "Sounds/UiButton.ogg");
    EXPECT_FALSE(js.IsPlaying());
    EXPECT_EQ(js.Id().size(), 36u);
    EXPECT_TRUE(Log.Contains("JS Provider not support Pitch"));
    EXPECT_TRUE(Log.Contains("JS Provider not support play one shot"));
    EXPECT_TRUE(Log.Contains("Start play audio: Lazy"));
}

TEST_F(AudioSourceScenario, WebVolumeTouchesTheListenerOnlyWhenItChanges) {
    // Sets the listener behind WebAudio's back. WebAudio already holds 1 at this point, so setting
    // 1 again must leave the 0.3 alone, while 0.6 is a change and goes through.
    engine::AudioListener::SetVolume(0.3f);
    game::WebAudio::SetVolume(1.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.3f);
    game::WebAudio::SetVolume(0.6f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.6f);
    EXPECT_EQ(game::WebAudio::Volume(), 0.6f);
}

TEST_F(AudioSourceScenario, FocusLossPausesAllSoundOnceAndOnlyTheFirstAutoPauseLives) {
    engine::GameObject* first = engine::GameObject::Create("AutoPauseA");
    first->AddComponent<game::AudioAutoPause>();
    engine::GameObject* second = engine::GameObject::Create("AutoPauseB");
    second->AddComponent<game::AudioAutoPause>();
    Step();
    // Includes the effect of the step above: the second component has removed itself by then, and
    // the instance still belongs to the first.
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::AudioAutoPause>(true).size(), 1u);
    EXPECT_EQ(game::AudioAutoPause::Instance()->GetGameObject().Name(), "AutoPauseA");

    SourceAudio& source = MakeSource();
    source.Play("Long");
    Step(10);
    // The lines counted at the end must come from this one loss and return of focus.
    Log.Clear();
    engine::Application::SetFocused(false);  // the window, as the host, loses the focus
    // The same loss arrives twice, through the engine's window and through the game's own handle,
    // yet it may be logged as one pause. The return below is doubled in the same way.
    game::AppFocusHandle::UnFocus();
    EXPECT_TRUE(engine::AudioListener::Pause());
    const float at = source.Time();
    Step(30);
    EXPECT_EQ(source.Time(), at) << "the music holds its place";

    // An advert that ends while the focus is still lost un-pauses the sound; the focus coming back
    // changes nothing audible.
    engine::AudioListener::SetPause(false);
    engine::Application::SetFocused(true);
    EXPECT_FALSE(engine::AudioListener::Pause());
    game::AppFocusHandle::Focus();
    std::size_t pauses = 0;
    std::size_t unpauses = 0;
    for (const engine::LogLine& line : Log.Lines()) {
        // Each comparison adds 0 or 1, so the sums are the numbers of lines whose text matches
        // exactly.
        pauses += line.Text == "Pause Audio";
        unpauses += line.Text == "Unpause Audio";
    }
    EXPECT_EQ(pauses, 1u);
    EXPECT_EQ(unpauses, 1u);
}

}  // namespace
