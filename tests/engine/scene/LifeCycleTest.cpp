/*
 * Pins down the order in which components hear their hooks as nodes are made, switched, copied and
 * destroyed and as scenes load. Recorders write their hooks into one journal, which a test
 * compares entry by entry. Destroy marks a node or component; its disable and destroy hooks and
 * the freeing come when a phase ends or FlushDestroyed is called. Tests drive the phases
 * themselves, through Frame or one at a time.
 */
#include "engine/core/FrameTime.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using engine::Component;
using engine::Node;
using testing::ElementsAre;

/// Writes each hook it hears into a shared journal, and runs an optional action in its update.
class Recorder final : public Component
{
public:
    Recorder(Node& node, std::vector<std::string>& journal, std::string name = {})
        : Component(node), _journal(&journal), _name(name.empty() ? node.Name() : std::move(name))
    {
    }

    // These actions are called after their hook is in the journal, so what an action sets off is
    // written after the hook that caused it. CloneTo does not copy them.
    std::function<void()> onEnable;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    Recorder* partner = nullptr; // a reference into the subtree, for copying

    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const engine::CloneMap& map) const override
    {
        // The copy shares the journal and gets a trailing ' in its name, to tell its entries from
        // the original's.
        auto copy = std::make_unique<Recorder>(target, *_journal, target.Name() + "'");
        // Turns a pointer into the copied subtree into the matching one in the copy; taking
        // partner as it is would tie the copy to the original.
        copy->partner = map.Map(partner);
        return copy;
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override
    {
        Note("enable");
        if (onEnable)
            onEnable();
    }
    void Start() override { Note("start"); }
    void Update(const engine::FrameTime&) override
    {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "unfocus"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override
    {
        Note("destroy");
        if (onDestroy)
            onDestroy();
    }

private:
    void Note(const char* hook) { _journal->push_back(_name + " " + hook); }

    std::vector<std::string>* _journal;
    std::string _name;
};

class LifeCycleTest : public support::SceneFixture
{
protected:
    ~LifeCycleTest() override { scenes.Clear(); } // the recorders write into the journal to the end

    // Start has a phase of its own before the updates, so a new component gets its start and first
    // update in the same frame. Both phases also free at their end what was marked as destroyed.
    void Frame()
    {
        scenes.RunFirstFrameCalls();
        scenes.RunFrameCalls(time);
    }

    // Belongs to this class, so it is destroyed before the scenes of the base fixture; hence the
    // Clear in the destructor.
    std::vector<std::string> journal;
    engine::FrameTime time{1.0f / 60, 1.0f / 60};
};

TEST_F(LifeCycleTest, HooksRunInOrderOverAComponentsLife)
{
    auto& node = root->AddChild("a");
    node.AddComponent<Recorder>(journal);
    Frame();
    Frame();
    node.SetActive(false);
    Frame();
    // Enables again without a second start; the frame spent inactive left no entry.
    node.SetActive(true);
    scenes.SetFocus(false);
    scenes.SetPause(true);
    node.Destroy();
    EXPECT_NE(root->FindChild("a"), nullptr); // still there until the phase ends
    scenes.FlushDestroyed();
    EXPECT_EQ(root->FindChild("a"), nullptr);
    EXPECT_THAT(journal, ElementsAre("a create", "a enable", "a start", "a update", "a update", "a disable", "a enable",
                                     "a unfocus", "a pause", "a disable", "a destroy"));
}

TEST_F(LifeCycleTest, AnInactiveNodeWakesItsComponentsOnlyWhenActivated)
{
    auto& parent = root->AddChild("parent");
    parent.SetActive(false);
    auto& child = parent.AddChild("child");
    auto& recorder = child.AddComponent<Recorder>(journal);
    // Two switches are off here. Create waits for the node to be active in the hierarchy; enable,
    // start and update wait for the component's own switch as well.
    recorder.SetEnabled(false);
    Frame();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("child create"));
    recorder.SetEnabled(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("child create", "child enable", "child start", "child update"));
}

TEST_F(LifeCycleTest, DestroyingInMidUpdateSkipsTheDoomedAndFreesThemAfterThePhase)
{
    auto& a = root->AddChild("a");
    auto& b = root->AddChild("b");
    auto& c = b.AddChild("c");
    c.AddComponent<Recorder>(journal);
    const engine::Handle<Node> watchB(b);
    auto& killer = a.AddComponent<Recorder>(journal);
    b.AddComponent<Recorder>(journal);
    Frame();
    journal.clear();
    killer.onUpdate = [&] {
        b.Destroy();
        b.Destroy(); // twice is once
        a.Destroy(); // its own node, from inside its own update
    };
    // Runs this one phase alone: the marked nodes are freed at its end in the order they were
    // marked, b's subtree before a.
    scenes.RunFrameCalls(time);
    EXPECT_FALSE(watchB.Alive());
    EXPECT_EQ(root->ChildCount(), 0u);
    // Whoever ran before the killer updated, nobody after it; a subtree is disabled, then destroyed from below.
    std::erase(journal, "b update");
    std::erase(journal, "c update");
    EXPECT_THAT(journal,
                ElementsAre("a update", "b disable", "c disable", "c destroy", "b destroy", "a disable", "a destroy"));
}

TEST_F(LifeCycleTest, ADestroyHookMayDestroyMoreAndCreateMore)
{
    auto& a = root->AddChild("a");
    auto& b = root->AddChild("b");
    b.AddComponent<Recorder>(journal);
    // "born" is created inside the hook, so its entries come at once; b is just marked, and its
    // hooks follow later, still within the same FlushDestroyed.
    a.AddComponent<Recorder>(journal).onDestroy = [&] {
        b.Destroy();
        root->AddChild("born").AddComponent<Recorder>(journal);
    };
    journal.clear();
    a.Destroy();
    scenes.FlushDestroyed();
    EXPECT_EQ(root->FindChild("b"), nullptr);
    ASSERT_NE(root->FindChild("born"), nullptr);
    EXPECT_THAT(journal, ElementsAre("a disable", "a destroy", "born create", "born enable", "b disable", "b destroy"));
}

TEST_F(LifeCycleTest, AHookThatSwitchesItsParentOffStopsTheWalkOfItsSiblings)
{
    auto& parent = root->AddChild("parent");
    parent.SetActive(false);
    auto& a = parent.AddChild("a");
    parent.AddChild("b").AddComponent<Recorder>(journal);
    // Called in the middle of waking parent's children. Switching parent off again disables a at
    // once, and neither b nor the new child is woken, so they leave no entries.
    a.AddComponent<Recorder>(journal).onEnable = [&] {
        parent.SetActive(false);
        parent.AddChild("late").AddComponent<Recorder>(journal); // added while the walk is stopping
    };
    parent.SetActive(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("a create", "a enable", "a disable"));
    EXPECT_FALSE(parent.ActiveInHierarchy());
}

TEST_F(LifeCycleTest, ChildrenKeepTheirOrderAndAreFoundByPath)
{
    auto& table = root->AddChild("table");
    auto& column = table.AddChild("column");
    for (const char* name : {"c1", "c2", "c3"})
        column.AddChild(name);
    EXPECT_EQ(root->Find("table/column/c2"), &column.Child(1));
    EXPECT_EQ(root->Find("table/none/c2"), nullptr);
    // c1, c2, c3 becomes c2, c3, c1; SetSiblingIndex(0) below puts c1 back in front.
    column.Child(0).SetAsLastSibling();
    EXPECT_EQ(column.Child(2).Name(), "c1");
    EXPECT_EQ(column.Child(2).SiblingIndex(), 2u);
    column.Child(2).SetSiblingIndex(0);
    EXPECT_EQ(column.Child(0).Name(), "c1");
    EXPECT_TRUE(column.Child(1).IsDescendantOf(table));
    EXPECT_FALSE(table.IsDescendantOf(column));
}

TEST_F(LifeCycleTest, ARemovedComponentGoesAloneAndItsHandleNotices)
{
    auto& node = root->AddChild("a");
    auto& first = node.AddComponent<Recorder>(journal, "first");
    node.AddComponent<Recorder>(journal, "second");
    const engine::Handle<Component> watch(first);
    first.Destroy();
    EXPECT_NE(node.GetComponent<Recorder>(), &first); // a doomed component is no longer found
    // first was marked before any frame, so it gets no start. It is freed at the end of the first
    // phase, which puts its disable and destroy between second's start and update.
    Frame();
    EXPECT_FALSE(watch.Alive());
    EXPECT_EQ(node.ComponentCount(), 1u);
    EXPECT_THAT(journal, ElementsAre("first create", "first enable", "second create", "second enable", "second start",
                                     "first disable", "first destroy", "second update"));
}

TEST_F(LifeCycleTest, ScenesLoadAdditivelyAndKeptObjectsSurviveALoad)
{
    scenes.RegisterScene("Game", [&](Node& sceneRoot) { sceneRoot.AddChild("table").AddComponent<Recorder>(journal); });
    auto& kept = root->AddChild("kept");
    kept.AddComponent<Recorder>(journal);
    // Moves the node out of Main to the root of the kept scene, which is not counted in Loaded().
    scenes.KeepAcrossLoads(kept);
    std::vector<std::string> loaded;
    auto subscription = scenes.SceneLoaded.Subscribe([&](engine::Scene& scene) { loaded.push_back(scene.Name()); });

    scenes.LoadAdditive("Game");
    EXPECT_EQ(scenes.Loaded().size(), 2u);
    // Replaces both Main and the first Game. The new table is created before the old one is
    // disabled and destroyed, so for a while both exist.
    scenes.Load("Game");
    scenes.FlushDestroyed();
    ASSERT_EQ(scenes.Loaded().size(), 1u);
    EXPECT_EQ(scenes.Loaded()[0]->Name(), "Game");
    EXPECT_EQ(scenes.Find("Main"), nullptr);
    EXPECT_EQ(&kept.Parent()->Rect(), &scenes.Kept().Root().Rect());
    EXPECT_THAT(loaded, ElementsAre("Game", "Game"));
    EXPECT_THAT(journal, ElementsAre("kept create", "kept enable", "table create", "table enable", "table create",
                                     "table enable", "table disable", "table destroy"));
}

TEST_F(LifeCycleTest, TemplatesAreBuiltUnderTheirParentByPath)
{
    scenes.RegisterTemplate("Windows/SettingsWindow", [&](Node& node) {
        node.Rect().SetSizeDelta({900, 1200});
        node.AddChild("title");
    });
    // The node is named after the last part of the path, here SettingsWindow; a path with no
    // template gives null.
    auto* window = scenes.Instantiate("Windows/SettingsWindow", *root);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "SettingsWindow");
    EXPECT_EQ(window->Parent(), root);
    EXPECT_NE(window->Find("title"), nullptr);
    EXPECT_EQ(scenes.Instantiate("Windows/Missing", *root), nullptr);
}

TEST_F(LifeCycleTest, ACopyHasItsOwnComponentsPointingIntoTheCopy)
{
    auto& card = root->AddChild("card");
    card.Rect().SetSizeDelta({150, 222}).SetAnchoredPosition({10, 20});
    auto& face = card.AddChild("face");
    face.SetActive(false);
    auto& faceRecorder = face.AddComponent<Recorder>(journal);
    auto& cardRecorder = card.AddComponent<Recorder>(journal);
    // Points from card into its own subtree, the case in which the copy's pointer has to be moved
    // over to the copied face.
    cardRecorder.partner = &faceRecorder;

    auto& copy = card.Clone(*root);
    auto* copiedFace = copy.FindChild("face");
    ASSERT_NE(copiedFace, nullptr);
    EXPECT_FALSE(copiedFace->ActiveSelf());
    EXPECT_EQ(copy.Rect().AnchoredPosition(), card.Rect().AnchoredPosition());
    EXPECT_EQ(copy.Rect().SizeDelta(), card.Rect().SizeDelta());
    EXPECT_EQ(copy.GetComponent<Recorder>()->partner, copiedFace->GetComponent<Recorder>());
    // Neither face has an entry, since both are inactive and so not even created.
    EXPECT_THAT(journal, ElementsAre("card create", "card enable", "card' create", "card' enable"));
}

} // namespace
