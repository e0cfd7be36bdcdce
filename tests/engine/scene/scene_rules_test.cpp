/*
 * Checks the rules for nodes and components: when callbacks come, how steps, timed calls and
 * routines run, and how cloning, searching, pooling, reparenting and templates behave. Probe
 * components note their callbacks in one shared diary; a test builds nodes from YAML, lets time
 * pass and compares the diary with the expected order. Reading the diary empties it, so each
 * expectation covers what happened since the last reading. Other tests count steps or compare
 * poses and error messages directly.
 */
#include "engine/scene/action.h"
#include "engine/scene/pool.h"
#include "support/scene_test.h"

namespace {

struct Diary {
    std::string text;
};

/// What the probes have noted since the last look.
std::string Noted() { return std::string(Trimmed(std::exchange(Service<Diary>().text, {}))); }
void Note(std::string_view what) { Service<Diary>().text += fmt::format("{} ", what); }

// Notes its life as "node.event", so that the order across several nodes can be read from one
// string. The start note carries the value, to show what was set between creation and start.
class LifeProbe : public Component {
public:
    int value = 0;
    Ref<Node> partner;
    std::vector<Ref<LifeProbe>> friends;

    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell(fmt::format("start{}", value)); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnQuit() override { Tell("quit"); }
    void Ping() { Tell("ping"); }
    void Add(int amount) { value += amount; }

    Routine Tick(Clock clock) {
        Note("go");
        // Waiting on a second routine makes the tests cover nested ones: ending Tick has to end
        // the wait inside TickOnce too.
        for (;;) co_await TickOnce(clock);
    }

private:
    void Tell(std::string_view what) { Note(fmt::format("{}.{}", node->name, what)); }
    Routine TickOnce(Clock clock) {
        co_await Seconds(0.5f, clock);
        Note("tick");
    }
};
COMPONENT(LifeProbe, Component, FIELDS(value, partner, friends), OPERATIONS(Ping, Add));

class EarlyProbe : public LifeProbe {};
// The order of -1 puts it ahead of a plain LifeProbe: in the first test child b is created,
// enabled, started and disabled before its parent a.
COMPONENT(EarlyProbe, LifeProbe, ORDER(-1));

class StepProbe : public Component {
public:
    int steps = 0, frames = 0;
    std::function<void()> eachStep = [] {};

    void OnStep() override {
        EXPECT_EQ(Time::Delta(), Time::step);
        ++steps;
        eachStep();
    }
    void OnFrame() override { ++frames; }
};
COMPONENT(StepProbe, Component);

/// A repeating call that asks for more calls each time it runs, and cancels itself on its third run.
class Repeater : public Component {
public:
    int beats = 0;

    void Beat() {
        Note(fmt::format("beat{}", ++beats));
        for (int i = 0; i < 8; ++i) After(0.01f, [] {});  // Enough to move the list of calls elsewhere.
        // The count is read when the call runs, 0.01 s later and before the next beat, so echo1
        // goes with beat1.
        After(0.01f, [this] { Note(fmt::format("echo{}", beats)); });
        if (beats == 3) CancelCall(&Repeater::Beat);
    }
};
COMPONENT(Repeater, Component, FIELDS(beats));

/// Notes its frames; rests from them after as many as `framesBeforeRest`, if that is above 0.
class FrameProbe : public Component {
public:
    int framesBeforeRest = 0;
    int steps = 0;

    void OnStep() override { ++steps; }
    void OnFrame() override {
        Note(node->name);
        // From 2 the count reaches 0 on the second frame. From 0 it goes to -1 and on down, so by
        // default the probe doesn't rest.
        if (--framesBeforeRest == 0) SetResting(Handler::OnFrame, true);
    }
};
COMPONENT(FrameProbe, Component, FIELDS(framesBeforeRest));

class MoveProbe : public Component {
public:
    int id = 0;

    void OnMoved() override { Note(fmt::format("moved{}", id)); }
};
COMPONENT(MoveProbe, Component, FIELDS(id));

class SceneRules : public SceneTest {
protected:
    /// A started probe, with the diary emptied.
    Ref<LifeProbe> Probe() {
        const auto probe = Build("{name: a, LifeProbe: }")->Get<LifeProbe>();
        // Start comes with a frame, not with Build, so one must pass before the diary is emptied.
        Frames();
        Noted();
        return probe;
    }
    Ref<StepProbe> Stepper() { return Build("StepProbe:")->Get<StepProbe>(); }
};

TEST_F(SceneRules, CreatesInsideTheSpawnAndStartsLaterEvenWhilePaused) {
    Time::SetScale(0);
    const auto a =
        Build("{name: a, LifeProbe: , children: [{name: b, EarlyProbe: }, {name: c, active: false, LifeProbe: }]}");
    EXPECT_EQ(Noted(), "b.create b.enable a.create a.enable");
    a->Get<LifeProbe>()->value = 7;
    Frames();
    EXPECT_EQ(Noted(), "b.start0 a.start7");

    a->Find("c")->SetActive(true);
    // c is switched on and loses its active parent before a frame passes, so it notes create,
    // enable and disable but no start.
    a->SetActive(false);
    Frames();
    EXPECT_EQ(Noted(), "c.create c.enable b.disable a.disable c.disable");
    // Quitting reaches the inactive nodes too, and all three hear of it before the first is
    // destroyed.
    engine.Quit();
    EXPECT_EQ(Noted(), "a.quit b.quit c.quit a.destroy b.destroy c.destroy");
}

TEST_F(SceneRules, TheTimeScaleAddsStepsUpToACapAndLeavesFramesAlone) {
    // One second is 60 frames, and 50 steps of 0.02 s at normal speed. Scale 1000 would ask for
    // 50000 steps; the 960 expected are 16 per frame.
    for (auto [scale, steps] : {std::pair{1.f, 50}, {8.f, 400}, {0.f, 0}, {1000.f, 960}}) {
        Time::SetScale(scale);
        const auto probe = Stepper();
        Pass(1);
        EXPECT_NEAR(probe->steps, steps, 1) << scale;
        EXPECT_EQ(probe->frames, 60);
    }
}

TEST_F(SceneRules, ADestroyedNodeGetsNoFurtherStepButLivesToTheFramesEnd) {
    Time::SetScale(8);
    const auto coin = Stepper(), timed = Stepper(), witness = Stepper();
    int paid = 0, timedSteps = 0;
    coin->eachStep = [&] {
        ++paid;
        coin->node->Destroy();
    };
    timed->eachStep = [&] { ++timedSteps; };
    // At scale 8 a frame of 1/60 s covers about 0.133 s, or 6 steps. The second call replaces the
    // first: 0.07 s leaves room for the steps at 0.02, 0.04 and 0.06, hence 3.
    timed->node->DestroyAfter(0.01f);
    timed->node->DestroyAfter(0.07f);
    // The refs must hold in each step of the frame. The coin's own callback needs this too, as it
    // is still running when it destroys its node.
    witness->eachStep = [&] { EXPECT_TRUE(coin && timed); };
    Frames();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(timedSteps, 3);
    EXPECT_FALSE(coin || timed);
}

TEST_F(SceneRules, AChildMovedOutOfADestroyedParentSurvives) {
    const auto parent = Build("children: [{name: saved, StepProbe: }, {name: lost}]");
    const auto saved = parent->Find("saved"), lost = parent->Find("lost");
    parent->Destroy();
    // The tree is still whole until the frame ends, so leaving the parent now saves this child,
    // while the other goes with it.
    saved->SetParent({});
    Pass(0.1f);
    EXPECT_FALSE(lost);
    EXPECT_GT(saved->Get<StepProbe>()->steps, 0);
}

TEST_F(SceneRules, ADeadRefIsLoggedOnceAndTheGameGoesOn) {
    const auto gone = NewNode("gone");
    gone->DestroyNow();
    const auto reused = NewNode("reused");
    const auto careless = Stepper(), other = Stepper();
    careless->eachStep = [&] { gone->Move(Axis::up); };
    Steps(3);
    EXPECT_EQ(other->steps, 3);
    // Three failing steps give one message, and the other probe's 3 steps show that the fault
    // doesn't cut short the step for the rest.
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("StepProbe on test"));
    EXPECT_TRUE(reused);
}

TEST_F(SceneRules, CallsKeepTheirOrderAndOutlastDeactivationButNotDestruction) {
    const auto probe = Probe();
    probe->After(0.2f, [] { Note("third"); });
    probe->After(0.1f, [] { Note("first"); });
    probe->After(0.1f, [] { Note("second"); });
    // The pings fall at 0.3 and 0.4 s, within the 0.45 s that pass. Calls due at the same moment
    // run in the order they were asked for.
    probe->Every(0.3f, 0.1f, &LifeProbe::Ping);
    probe->SetActive(false);
    Pass(0.45f);
    EXPECT_EQ(Noted(), "a.disable first second third a.ping a.ping");

    probe->CancelCall(&LifeProbe::Ping);
    probe->After(0.5f, &LifeProbe::Ping);
    // Destruction at 0.4 s comes before the ping due at 0.5 s. The probe is already inactive, so
    // no second disable is noted.
    probe->node->DestroyAfter(0.4f);
    Pass(1);
    EXPECT_EQ(Noted(), "a.destroy");
}

TEST_F(SceneRules, ARepeatingCallMayAskForCallsAndCancelItselfWhileItRuns) {
    const auto repeater = Build("Repeater:")->Get<Repeater>();
    repeater->Every(0.1f, 0.1f, &Repeater::Beat);
    // Beats fall at 0.1, 0.2 and 0.3 s. The remaining time would show a fourth if cancelling from
    // inside the call failed.
    Pass(0.6f);
    EXPECT_EQ(Noted(), "beat1 echo1 beat2 echo2 beat3 echo3");
    EXPECT_FALSE(repeater->CallPending(&Repeater::Beat));
}

TEST_F(SceneRules, RoutinesRunAtOnceFollowTheirClockAndEndWithDeactivation) {
    const auto probe = Probe();
    Time::SetScale(0);
    probe->Run(probe->Tick(Clock::Game));
    const RoutineId real = probe->Run(probe->Tick(Clock::Real));
    EXPECT_EQ(Noted(), "go go");
    // The game clock stands still at scale 0, so both ticks come from the real-time routine, at
    // 0.5 and 1.0 s.
    Pass(1.1f);
    EXPECT_EQ(Noted(), "tick tick");

    probe->Stop(real);
    Time::SetScale(1);
    Pass(0.6f);
    probe->SetActive(false);
    // Enabling the probe again doesn't bring its routine back: 2 s pass without a tick.
    probe->SetActive(true);
    Pass(2);
    EXPECT_EQ(Noted(), "tick a.disable a.enable");

    probe->Run(probe->Tick(Clock::Game));
    Pass(0.3f);
    probe->node->Destroy();
    Pass(1);
    EXPECT_EQ(Noted(), "go a.disable a.destroy") << "its wait ends after its owner";
}

TEST_F(SceneRules, ARestingComponentIsPassedOverInItsPlaceUntilWokenOrSwitchedOff) {
    const auto top = Build(R"(children:
        - {name: a, FrameProbe: }
        - {name: b, FrameProbe: }
        - {name: c, FrameProbe: {framesBeforeRest: 2}})");
    const auto b = top->Find("b")->Get<FrameProbe>();
    b->SetResting(Handler::OnFrame, true);
    Frames(3);
    EXPECT_EQ(Noted(), "a c a c a") << "c rests from inside its own frame";
    EXPECT_TRUE(b->Resting(Handler::OnFrame));
    EXPECT_GT(b->steps, 0) << "it rests from frames alone";

    b->SetResting(Handler::OnFrame, false);
    // c's count stands at 0 and goes on to -1, so it doesn't put itself to rest again.
    top->Find("c")->Get<FrameProbe>()->SetResting(Handler::OnFrame, false);
    Frames();
    EXPECT_EQ(Noted(), "a b c") << "both in their places";

    b->SetResting(Handler::OnFrame, true);
    b->SetEnabled(false);
    EXPECT_FALSE(b->Resting(Handler::OnFrame));
    b->SetResting(Handler::OnFrame, true);  // Not running: ignored.
    b->SetEnabled(true);
    Frames();
    EXPECT_EQ(Noted(), "a c b") << "enabled again, awake, and last";
}

TEST_F(SceneRules, ACloneRemapsWhatLiesInsideAndCopiesNoTimers) {
    const auto outsider = Probe();
    const auto original =
        Build("{LifeProbe: {value: 3, partner: arm, friends: [arm]}, children: [{name: arm, LifeProbe: }]}")
            ->Get<LifeProbe>();
    // The outsider isn't under the cloned node, so the copy must keep this very ref, while its
    // partner and first friend point into its own arm.
    original->friends.push_back(outsider);
    original->After(1, &LifeProbe::Ping);
    const auto copy = Clone(original, {});
    const auto arm = copy->node->Find("arm");
    EXPECT_EQ(copy->value, 3);
    EXPECT_EQ(copy->partner, arm);
    EXPECT_EQ(copy->friends, (std::vector{arm->Get<LifeProbe>(), outsider}));
    EXPECT_FALSE(copy->CallPending(&LifeProbe::Ping));
}

TEST_F(SceneRules, ComponentsComeAndGoAndSearchesSkipWhatIsInactive) {
    const auto top = Build(R"(children:
        - {name: off, active: false, LifeProbe: {value: 1}}
        - {name: first, children: [{name: deep, EarlyProbe: {value: 2}}]}
        - {name: second, LifeProbe: {value: 3}})");
    // The inactive node is passed over, and the EarlyProbe further down counts as the LifeProbe it
    // derives from.
    EXPECT_EQ(top->GetInChildren<LifeProbe>()->value, 2);
    EXPECT_EQ(top->GetInChildren<LifeProbe>(Inactive::Include)->value, 1);
    const auto added = top->Add<LifeProbe>();
    EXPECT_EQ(FindInScene<LifeProbe>(), added);
    EXPECT_EQ(top->Find("first")->GetInParents<LifeProbe>(), added);
    added->Remove();
    Frames();
    EXPECT_EQ(FindAllInScene<LifeProbe>().size(), 2u);
}

TEST_F(SceneRules, AMoveReachesThoseThatHearOfItInOrderHoweverManyComponentsANodeHas) {
    const auto node = Build("{name: crowd}");
    std::vector<Ref<MoveProbe>> hearing;
    for (int i = 0; i < 20; ++i) {
        // Indices 0, 3, 6 and so on to 18 hear of moves. hearing[1] and hearing[5] are thus ids 3
        // and 15, the two missing after the removal.
        if (i % 3 != 0) {
            node->Add<StepProbe>();
        } else {
            hearing.push_back(node->Add<MoveProbe>([i](MoveProbe& probe) { probe.id = i; }));
        }
    }
    const auto move = [&](float x) {
        node->Position();  // Only a fresh node tells of a move; a stale one has told already.
        node->SetPosition({x, 0, 0});
        return Noted();
    };
    Noted();
    EXPECT_EQ(move(1), "moved0 moved3 moved6 moved9 moved12 moved15 moved18");
    hearing[1]->Remove();
    hearing[5]->Remove();
    Frames();
    EXPECT_EQ(move(2), "moved0 moved6 moved9 moved12 moved18");
}

TEST_F(SceneRules, ASceneLoadSparesKeptNodesAndCreatesAllBeforeStartingAny) {
    const auto kept = Stepper();
    kept->node->Keep();
    Probe();
    // The load waits for the next frame, so nothing is noted until then.
    LoadScene("TwoProbes");
    EXPECT_EQ(Noted(), "");
    Frames();
    EXPECT_EQ(Noted(), "a.disable a.destroy y.create y.enable x.create x.enable y.start0 x.start0");
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneName(), "TwoProbes");
}

TEST_F(SceneRules, ActionsAndMessagesReachRegisteredOperations) {
    const auto far = Probe(), near = Probe();
    const auto button = NewNode("button", near->node);
    // The first entry brings its own amount, 2, and the second takes the 5 given to Invoke, which
    // makes 7. The button hangs under near, so far's probe stays at 0.
    Data::FromText("[LifeProbe.Add 2, LifeProbe.Add]", "test").As<Action>().Invoke(*button, "5");
    EXPECT_EQ(near->value, 7);
    EXPECT_EQ(far->value, 0);
    EXPECT_TRUE(far->node->Send("Ping"));
    EXPECT_EQ(Noted(), "a.ping");
}

TEST_F(SceneRules, APoolReusesTheNewestItemAndRefusesADoubleReturn) {
    auto nothing = [](Node&) {};
    Pool<Node> pool({[] { return NewNode("item"); }, nothing, nothing, [](Node& item) { item.DestroyNow(); }}, 1, 2);
    const auto a = pool.Take(), b = pool.Take(), c = pool.Take();
    // The pool holds a and b and has no room for c, which is destroyed. The second return of a is
    // the one error.
    for (Ref<Node> item : {a, b, c, a}) pool.Return(item);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(c);
    EXPECT_EQ(pool.Take(), b);
    // An item destroyed while it lies in the pool must not be handed out.
    a->DestroyNow();
    EXPECT_TRUE(pool.Take());
}

TEST_F(SceneRules, ReparentingKeepsTheWorldPoseUnderMirrorsAndFlatScales) {
    const auto parent = Build("{position: [3, 1], rotation: [0, 180, 0], scale: [2, -4, 0]}");
    const auto child = Build("{position: [1, 2], rotation: 30}");
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), Vec3(1, 2, 0)), 1e-5f);
    EXPECT_NEAR(child->Angle(), 30, 1e-3f);
    // The child's offset from the parent is (-2, 1). Half a turn about y makes x 2, and 2 / 2 = 1;
    // 1 / -4 = -0.25. The z scale of 0 can't be divided by, yet z has to come out as 0.
    EXPECT_LT(Distance(child->LocalPosition(), Vec3(1, -0.25f, 0)), 1e-5f);
    parent->Move(Axis::up);
    EXPECT_NEAR(child->Position().y, 3, 1e-5f);
}

TEST_F(SceneRules, SteadyMotionIsDrawnWithoutJudderAndJumpsSnap) {
    const auto mover = Stepper();
    const auto rider = NewNode("rider", mover->node);
    mover->eachStep = [&] { mover->node->Move(Axis::right * Time::step); };
    Pass(0.2f);

    auto drawnAt = [&](float blend) {
        Service<Clocks>().BeginPicture(blend);
        return rider->DrawnPose().origin.x;
    };
    float last = drawnAt(1);
    for (int frame = 0; frame < 12; ++frame) {
        Frames();
        for (float blend : {0.5f, 1.f}) {
            const float now = drawnAt(blend);
            // The mover goes 1 unit a second and the pictures lie half a frame apart, so each must
            // be 1/120 unit on from the last, though steps of 0.02 s and frames of 1/60 s don't
            // line up.
            EXPECT_NEAR(now - std::exchange(last, now), Time::frame / 2, 1e-4f);
        }
    }
    mover->eachStep = [&] { mover->node->SetPosition({50, 0, 0}); };
    Steps();
    // Blending would draw it somewhere between its old place and 50.
    EXPECT_EQ(drawnAt(0.5f), 50);
}

TEST_F(SceneRules, ATemplateOverridesItsBase) {
    const auto made = Build(R"(
        base: Scenes/TwoProbes
        children:
          - {name: x, LifeProbe: {value: 4, partner: z}, LifeProbe#2: {enabled: false}}
          - {name: x/hand, position: [1, 0]}
          - {name: y, remove: true}
          - {name: z})");
    const auto probes = made->GetAllInChildren<LifeProbe>();
    // Both sit on x: y has gone along with its probe, and z has none.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->value, 4);
    EXPECT_EQ(probes[0]->partner, made->Find("z"));
    EXPECT_FALSE(probes[1]->Enabled());
    EXPECT_EQ(made->Find("x/hand")->Position().x, 1);
}

TEST_F(SceneRules, AMalformedTemplateSaysWhereAndWhat) {
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nNoSuch: {}", "test.yaml:2: 'NoSuch' is neither a component nor a key of a node"},
        {"LifeProbe:\n  valu: 1", "test.yaml:2: LifeProbe has no field 'valu'"},
        {"LifeProbe: {value: 1.5}", "test.yaml:1: value: expected a whole number, not '1.5'"},
        {"LifeProbe: {partner: nobody}", "test.yaml:1: there is no node 'nobody'"},
        {"base: No/such", "test.yaml:1: there is no template 'No/such'"},
        {"layer: Nowhere", "test.yaml:1: there is no layer 'Nowhere'"},
        {"name: a\nname: b", "test.yaml:2: 'name' is written twice"},
        {"children: [", "test.yaml:1: end of sequence flow not found"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            Build(yaml);
            // Reached only when no error was thrown; the loop still goes on to the next case.
            ADD_FAILURE() << yaml;
        } catch (const std::runtime_error& fault) {
            EXPECT_STREQ(fault.what(), message);
        }
    }
}

}  // namespace
