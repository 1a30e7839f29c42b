/*
 * Checks how an audio key becomes a clip: from the cache filled at start-up, through the database
 * lookup, or by loading a file under a new key. AskFor starts a routine on a new source, the
 * routine awaits GetClip, and the callback writes what came into an Asked record, while ClipName
 * reads the cache without requesting anything. File loads finish in the background, so their test
 * waits for decoding and then steps frames before it looks. The captured log serves as evidence
 * beside the clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Audio/Core/AudioConfiguration.h"
#include "Audio/Core/AudioDatabase.h"
#include "AudioGame.h"
#include "engine/core/Assets.h"
#include "engine/core/Routine.h"

namespace {

using game::AudioManagement;

class AudioCatalogue : public peakrun::testing::AudioGame {
protected:
    // Runs GetClip as a nested step of a routine, as the players do; records whether the clip came
    // before the routine's next step.
    struct Asked {
        bool Delivered = false;
        std::shared_ptr<engine::AudioClip> Clip;
        bool ResumedInTheSameStep = false;
    };
    // The key is taken by value so that the routine's frame owns it across the co_await. The
    // record is only pointed to and must outlive the routine.
    static engine::Routine Ask(std::string key, Asked* asked) {
        AudioManagement::ClipResult result = [asked](std::shared_ptr<engine::AudioClip> clip) {
            asked->Delivered = true;
            asked->Clip = std::move(clip);
        };
        co_await AudioManagement::Instance()->GetClip(key, result);
        // Runs directly after the awaited step, so it copies whether the callback had been called
        // by then.
        asked->ResumedInTheSameStep = asked->Delivered;
    }
    Asked AskFor(const std::string& key) {
        Asked asked;
        // No frame is stepped before the record is returned, so it shows what GetClip delivered
        // within the start of the routine.
        MakeSource("Asker").StartCoroutine(Ask(key, &asked));
        return asked;
    }
    std::string ClipName(const std::string& key) {
        const auto& cache = AudioManagement::Instance()->CachedClips();
        const auto found = cache.find(key);
        // A missing key and a key with an empty clip both read as "(none)".
        return found == cache.end() || !found->second ? std::string("(none)") : found->second->Name();
    }
};

TEST_F(AudioCatalogue, PreloadLookupAndTheLastEntryOfAKeyWinning) {
    // Cached at start-up even without a Name, so GetClip finds it, while the lookup does not.
    EXPECT_EQ(ClipName("NoName"), "Land.ogg");
    Asked noName = AskFor("NoName");
    EXPECT_TRUE(noName.ResumedInTheSameStep) << "delivered with no frame passing";
    EXPECT_EQ(noName.Clip->Name(), "Land.ogg");
    EXPECT_EQ(AudioManagement::Instance()->Database()->GetData("NoName"), nullptr);
    EXPECT_TRUE(Log.ContainsError("Audio Database not found data at key: NoName"));

    // Not preloaded: found through the lookup and handed out without being cached.
    EXPECT_EQ(ClipName("Lazy"), "(none)");
    EXPECT_EQ(AskFor("Lazy").Clip->Name(), "Button.ogg");
    EXPECT_EQ(ClipName("Lazy"), "(none)");

    // Two entries of one key: the later one, in the lookup and in the cache.
    EXPECT_EQ(ClipName("Twice"), "Boost.ogg");
    EXPECT_EQ(AudioManagement::Instance()->Database()->GetData("Twice")->Name, "Boost.ogg");
}

TEST_F(AudioCatalogue, UnknownKeyIsOneLineAndAnswersNothing) {
    // Drops the lines of start-up, so the count of one error below belongs to this request.
    Log.Clear();
    Asked asked = AskFor("Nope");
    EXPECT_FALSE(asked.Delivered);
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("Audio Database not found data at key: Nope"));
}

TEST_F(AudioCatalogue, ClipPathsOfTheManagementAndOfTheDatabase) {
    AudioManagement& management = *AudioManagement::Instance();
    // The folder "Sounds/Ui" and the name "Button.ogg" run together here, whereas the database's
    // path puts a slash between them.
    EXPECT_EQ(management.GetClipPath("Lazy"), "Sounds/UiButton.ogg") << "joined without a separator";
    EXPECT_EQ(management.Database()->GetClipPath("Lazy"), "Sounds/Ui/Button.ogg");
    EXPECT_EQ(game::AudioConfiguration::GetInstance()->GetClipPath("Lazy"), "Sounds/Ui/Button.ogg");
}

TEST_F(AudioCatalogue, DebuggingOffSilencesTheLayersLogButNotItsErrors) {
    Log.Clear();
    AudioManagement::Log("Audio clip loaded: x");
    game::AudioConfiguration::GetInstance()->CanDebug = false;
    AudioManagement::Log("Pause Audio");
    AudioManagement::LogError("key is empty, Source Audio PlaySound: Speaker");
    EXPECT_TRUE(Log.Contains("Audio clip loaded: x"));
    EXPECT_FALSE(Log.Contains("Pause Audio"));
    EXPECT_TRUE(Log.ContainsError("key is empty"));
}

TEST_F(AudioCatalogue, LoadClipCachesALocalFileUnderItsKeyAndIgnoresAFailedOne) {
    const std::string file = engine::Assets::GeneratedRoot() + "/Sounds/Select.ogg";
    std::shared_ptr<engine::AudioClip> received;
    AudioManagement::ClipResult result = [&received](std::shared_ptr<engine::AudioClip> clip) { received = clip; };
    AudioManagement& management = *AudioManagement::Instance();
    management.StartCoroutine(management.LoadClip("file://" + file, "Picked", result));
    management.StartCoroutine(management.LoadClip("/no/such/file.ogg", "Gone", result));
    // Decoding is waited for first, then two frames let the waiting routines pick up the result.
    engine::AudioClip::WaitForPendingLoads();
    Step(2);
    // Both loads share this callback target, so a null delivered by the failed one after the good
    // clip would show here.
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->Name(), "Select.ogg");
    EXPECT_EQ(ClipName("Picked"), "Select.ogg");
    EXPECT_EQ(ClipName("Gone"), "(none)");
    EXPECT_TRUE(Log.Contains("Audio clip loaded: Picked time: "));
    EXPECT_FALSE(Log.Contains("Audio clip loaded: Gone"));
}

TEST_F(AudioCatalogue, GeneratedIdsAreFreshGuidsOnlyForEntriesWithout) {
    game::AudioDatabase database;
    database.AddData();
    database.AddData();
    ASSERT_EQ(database.Items().size(), 2u);
    const std::string first = database.Items()[0].ID();
    // A GUID in text form is 32 hexadecimal digits and four hyphens, the first of them after eight
    // digits.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[8], '-');
    EXPECT_NE(first, database.Items()[1].ID());
    game::AudioData kept = database.Items()[0];
    kept.GenerateID();
    EXPECT_EQ(kept.ID(), first);
    // Index 5 lies outside the two entries and removes nothing; index 0 then takes one away and
    // leaves one.
    database.DeleteDta(5);
    database.DeleteDta(0);
    EXPECT_EQ(database.Items().size(), 1u);
}

}  // namespace
