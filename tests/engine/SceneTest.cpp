/*
 * Checks when a scene change takes effect and what lives through it, counted in whole frames. A
 * test requests a scene, steps the world with RunFrames and looks under SceneRoot for the old and
 * new root objects. A plain load swaps at the end of the frame it belongs to; an asynchronous one
 * swaps a frame later and reports through isDone on a shared SceneLoad. Objects under
 * PersistentRoot stay, with their sequences, while the rest go with the old scene.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "WorldTest.h"
#include "engine/ui/Button.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Sequence;
using engine::World;
using Trace = std::vector<std::pair<std::string, std::uint64_t>>;

class UpdateCounter : public engine::Component {
public:
    void Update(float) override { ++updates; }
    int updates = 0;
};

// The way the game changes screens: request the load, then look once a frame.
Sequence LoadAndWait(World* world, std::string scene, Trace* trace) {
    // The coroutine keeps its own copy of the scene name across waits; world and trace are plain
    // pointers and must outlive the sequence.
    auto load = world->LoadSceneAsync(scene);
    while (!load->isDone) {
        trace->push_back({"waiting", world->FrameCount()});
        co_await NextFrame();
    }
    trace->push_back({"loaded " + world->CurrentSceneName(), world->FrameCount()});
}

// Three scenes, each a root object "<name>Root" with a child "Title".
class SceneTest : public WorldTest {
protected:
    SceneTest() {
        for (const char* name : {"MainMenu", "Game", "Results"})
            world.RegisterScene(name, [scene = std::string(name)](World& w) {
                GameObject& root = w.CreateObject(scene + "Root");
                root.CreateChild("Title");
                root.AddComponent<UpdateCounter>();
            });
        // The load needs one frame to take effect, so tests start with MainMenu shown and a frame
        // already counted, and reckon from FrameCount() instead of zero.
        world.LoadScene("MainMenu");
        RunFrames(1);
    }

    bool Shows(const std::string& scene) const { return world.SceneRoot().FindChild(scene + "Root") != nullptr; }

    // Runs frames until the load reports done, checking that the scene changes exactly then.
    int FramesUntilDone(const engine::SceneLoad& load, const std::string& old, const std::string& next) {
        // After a frame exactly one of the two roots must be present, neither none nor both. A
        // load not done within five frames gives -1, which fails the caller's comparison instead
        // of hanging.
        for (int frames = 1; frames <= 5; ++frames) {
            RunFrames(1);
            EXPECT_EQ(load.isDone, Shows(next)) << "after " << frames << " frames";
            EXPECT_NE(Shows(old), Shows(next)) << "after " << frames << " frames";
            if (load.isDone) return frames;
        }
        return -1;
    }
};

TEST_F(SceneTest, LoadSceneReplacesTheSceneAtTheEndOfThisFrame) {
    bool oldSceneStillThere = false;
    // The number of the frame that RunFrames(1) is about to run. Both callbacks share it: one
    // requests the load, the other looks for the old scene.
    std::uint64_t frame = world.FrameCount() + 1;
    world.CreateObject("trigger").AddComponent<OnFrame>(frame, [&] { world.LoadScene("Game"); });
    world.CreateObject("looker").AddComponent<OnFrame>(frame, [&] { oldSceneStillThere = Shows("MainMenu"); });
    RunFrames(1);
    EXPECT_TRUE(oldSceneStillThere);
    EXPECT_FALSE(Shows("MainMenu"));
    EXPECT_EQ(world.SceneRoot().FindChild("trigger"), nullptr);
    EXPECT_TRUE(Shows("Game"));
    EXPECT_EQ(world.CurrentSceneName(), "Game");
}

TEST_F(SceneTest, LoadSceneAsyncCompletesOnALaterFrame) {
    std::shared_ptr<engine::SceneLoad> load;
    bool doneAtOnce = true;
    world.CreateObject("trigger").AddComponent<OnFrame>(world.FrameCount() + 1, [&] {
        load = world.LoadSceneAsync("Game");
        doneAtOnce = load->isDone;
    });
    RunFrames(1);
    // Stops here if the callback never ran, since the lines below dereference the pointer.
    ASSERT_TRUE(load);
    EXPECT_FALSE(doneAtOnce);
    EXPECT_FALSE(load->isDone) << "done in the frame of the request";
    EXPECT_TRUE(Shows("MainMenu"));
    EXPECT_EQ(FramesUntilDone(*load, "MainMenu", "Game"), 1);
    EXPECT_EQ(load->sceneName, "Game");
    EXPECT_NE(world.SceneRoot().FindDescendant("Title"), nullptr);
    EXPECT_EQ(world.SceneRoot().FindChild("trigger"), nullptr);
}

TEST_F(SceneTest, ARequestBetweenFramesBelongsToTheComingFrame) {
    auto load = world.LoadSceneAsync("Game");
    EXPECT_FALSE(load->isDone);
    // With n frames run, the request counts as made in n + 1 and completes at the end of n + 2,
    // hence 2. A request from inside a frame needs one more after it.
    EXPECT_EQ(FramesUntilDone(*load, "MainMenu", "Game"), 2);
    world.LoadScene("Results");
    RunFrames(1);
    EXPECT_TRUE(Shows("Results"));
}

TEST_F(SceneTest, TheNewSceneStartsOnTheFrameAfterItIsBuilt) {
    world.LoadScene("Game");
    RunFrames(1);
    auto* counter = world.SceneRoot().FindChild("GameRoot")->GetComponent<UpdateCounter>();
    // The scene is built at the end of the frame, too late for that frame's updates; two more
    // frames give two.
    EXPECT_EQ(counter->updates, 0);
    RunFrames(2);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(SceneTest, SurvivingObjectsStayAndKeepRunning) {
    GameObject& keeper = world.CreateObject("GameController");
    GameObject& part = keeper.CreateChild("Sounds");
    auto& counter = part.AddComponent<UpdateCounter>();
    int frames = 0;
    part.AddComponent<Host>().StartSequence(CountFrames(&frames));
    part.DontDestroyOnLoad();
    EXPECT_TRUE(keeper.SurvivesSceneChange()) << "the whole top-level object survives";

    RunFrames(2);
    auto load = world.LoadSceneAsync("Game");
    RunFrames(3);
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(world.PersistentRoot().FindChild("GameController"), &keeper);
    EXPECT_EQ(keeper.FindChild("Sounds"), &part);
    // 2 frames before the request plus 3 across the load: neither the sequence nor the updates
    // miss a frame.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(counter.updates, 5);
    GameObject& later = keeper.CreateChild("Music");
    EXPECT_TRUE(later.SurvivesSceneChange());
}

TEST_F(SceneTest, ASceneLoadingSequenceOnASurvivorSeesTheLoadComplete) {
    GameObject& keeper = world.CreateObject("GameController");
    keeper.DontDestroyOnLoad();
    Trace trace;
    std::uint64_t start = world.FrameCount() + 1;
    // The sequence runs on the survivor's own component, so it outlives the old scene. The request
    // falls in frame start, the swap at the end of start + 1, and the loop sees the flag in start
    // + 2.
    keeper.AddComponent<OnFrame>(
        start, [&] { keeper.GetComponent<OnFrame>()->StartSequence(LoadAndWait(&world, "Game", &trace)); });
    RunFrames(4);
    EXPECT_EQ(trace, (Trace{{"waiting", start}, {"waiting", start + 1}, {"loaded Game", start + 2}}));
    EXPECT_FALSE(Shows("MainMenu"));
}

TEST_F(SceneTest, ASecondRequestInTheSameFrameWins) {
    auto first = world.LoadSceneAsync("Game");
    auto second = world.LoadSceneAsync("Results");
    RunFrames(2);
    // The losing request is reported done too, so a sequence waiting on it can go on.
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(world.CurrentSceneName(), "Results");
    EXPECT_EQ(world.SceneRoot().Children().size(), 1u);
    EXPECT_TRUE(Shows("Results"));
}

TEST_F(SceneTest, ASecondRequestWhileTheFirstIsInFlightLoadsAfterIt) {
    GameObject& keeper = world.CreateObject("GameController");
    keeper.DontDestroyOnLoad();
    std::shared_ptr<engine::SceneLoad> first, second;
    std::uint64_t frame = world.FrameCount();
    // Game is requested in frame + 1 and swaps in at the end of frame + 2. Results is requested
    // during frame + 2, before that swap, and follows at the end of frame + 3.
    keeper.AddComponent<OnFrame>(frame + 1, [&] { first = world.LoadSceneAsync("Game"); });
    keeper.AddComponent<OnFrame>(frame + 2, [&] {
        EXPECT_FALSE(first->isDone);
        second = world.LoadSceneAsync("Results");
    });
    RunFrames(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isDone);
    EXPECT_FALSE(second->isDone);
    EXPECT_TRUE(Shows("Game"));
    RunFrames(1);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(world.CurrentSceneName(), "Results");
    EXPECT_EQ(world.SceneRoot().Children().size(), 1u);
}

TEST_F(SceneTest, AnUnknownSceneIsReportedByName) {
    world.LoadScene("Credits");
    try {
        // The error comes out of the frame that carries out the load, not out of the request,
        // which is then dropped so that the next frame runs normally.
        world.Frame(kFrame);
        FAIL() << "no error for an unknown scene";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("\"Credits\""));
    }
    EXPECT_TRUE(Shows("MainMenu"));
    EXPECT_NO_THROW(RunFrames(1));
}

TEST_F(SceneTest, ObjectsDestroyedOrPressedInTheOldSceneAreForgotten) {
    GameObject& button = world.CreateObject("Play");
    int clicks = 0;
    button.position = {540, 960, 0};
    button.AddComponent<engine::Button>(
        "Play", [&] { ++clicks; }, engine::Vec2{200, 100});
    world.CreateObject("Doomed").Destroy();
    // The press lands on the button's own position and is held across the scene change, so the
    // release comes when the button is gone.
    world.Pointer().Down({540, 960});
    world.LoadScene("Game");
    RunFrames(1);
    world.Pointer().Up({540, 960});
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world.SceneRoot().FindChild("Doomed"), nullptr);
}

TEST_F(SceneTest, AnObjectMovedUnderASurvivorSurvivesWithIt) {
    GameObject& keeper = world.CreateObject("GameController");
    keeper.DontDestroyOnLoad();
    GameObject& moved = world.CreateObject("Banner");
    moved.CreateChild("Text");
    moved.SetParent(keeper);
    EXPECT_TRUE(moved.SurvivesSceneChange());
    EXPECT_TRUE(moved.FindChild("Text")->SurvivesSceneChange());

    GameObject& doomed = world.CreateObject("Toast");
    doomed.SetParent(keeper);
    // Being under a survivor would spare Toast from the scene change, so its absence shows that
    // the pending destroy was carried out.
    doomed.Destroy();
    world.LoadScene("Game");
    RunFrames(1);
    EXPECT_EQ(keeper.FindChild("Banner"), &moved);
    EXPECT_EQ(keeper.FindChild("Toast"), nullptr) << "a destroy asked for in the frame of a scene change still happens";
}

TEST_F(SceneTest, AnObjectMovedIntoTheSceneGoesWithIt) {
    GameObject& keeper = world.CreateObject("GameController");
    GameObject& tip = keeper.CreateChild("Tip");
    keeper.DontDestroyOnLoad();
    // Tip became a survivor through its parent's mark; the move puts it under a scene object and
    // takes that away.
    tip.SetParent(*world.SceneRoot().FindChild("MainMenuRoot"));
    EXPECT_FALSE(tip.SurvivesSceneChange());
    world.LoadScene("Game");
    RunFrames(1);
    EXPECT_EQ(keeper.FindChild("Tip"), nullptr);
    EXPECT_EQ(world.PersistentRoot().FindDescendant("Tip"), nullptr);
}

}  // namespace
}  // namespace enginetest
