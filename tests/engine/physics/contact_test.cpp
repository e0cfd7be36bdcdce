/*
 * Lets colliders meet and part, and compares what each side hears. A probe component appends a
 * mark and the other node's name for each contact, so one string comparison checks which contacts
 * came, how often and in what order. Tests build probes from scene text, move them between steps
 * and read the string afterwards. Contacts are delivered during a step, so a change shows up in
 * the string after the next one.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace {

/// Writes down its contacts: +name on enter, =name on stay, -name on exit, !name on collision.
class ContactProbe : public Component {
public:
    // Grows until someone clears it; HeardInAStep does so before its step, while tests that call
    // Steps themselves collect over several.
    std::string heard;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.node->name;
        // Runs after the name is written, so a callback that destroys this node does not lose the
        // entry.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard += "=" + other.node->name; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.node->name; }
    void OnCollisionEnter(Collider& other) override { heard += "!" + other.node->name; }
};
COMPONENT(ContactProbe, Component);

class ContactTest : public SceneTest {
protected:
    // The keys are pasted into the same node as the probe, so they may name it, place it, or give
    // it colliders and children.
    Ref<ContactProbe> Probe(const std::string& keys) {
        return Build("{ContactProbe: , " + keys + "}")->Get<ContactProbe>();
    }
    std::string HeardInAStep(Ref<ContactProbe> probe) {
        probe->heard.clear();
        Steps();
        return probe->heard;
    }
};

TEST_F(ContactTest, EnterStayAndExitReachBothSidesWithoutBodies) {
    const auto a = Probe("name: a, CircleCollider: {trigger: true}");
    const auto b = Probe("name: b, position: [5, 0], BoxCollider: ");
    EXPECT_EQ(HeardInAStep(a), "");
    // The circle now reaches to 4.7 and the box begins at 4.5. Three steps here give one enter and
    // two stays; of the two steps after the move away, the first gives the exit and the second
    // nothing.
    a->SetPosition({4.2f, 0, 0});
    Steps(3);
    a->SetPosition({-50, 0, 0});
    Steps(2);
    EXPECT_EQ(a->heard, "+b=b=b-b");
    EXPECT_EQ(b->heard, "+a=a=a-a");
}

TEST_F(ContactTest, OnlyOverlappingPairsWithATriggerOnLayersThatMeetTouch) {
    // Edges that merely touch do not count, as with the box at x = 1. The box at (0.9, 0.9) has
    // its corner at (0.4, 0.4), 0.57 from the centre of a circle of radius 0.5, so their bounds
    // overlap but the shapes do not. The last box is centred 90 units away and still reaches down
    // to y = 0.
    const struct {
        std::string first, second, heard;
    } cases[] = {
        {"layer: Digger, BoxCollider: {trigger: true}", "layer: Tile, BoxCollider: ", "+b"},
        {"layer: Digger, BoxCollider: {trigger: true}", "layer: Digger, BoxCollider: ", ""},
        {"BoxCollider: {trigger: true}", "BoxCollider: {trigger: true}", "+b"},
        {"BoxCollider: ", "BoxCollider: ", ""},
        {"BoxCollider: {trigger: true}", "position: [1, 0], BoxCollider: ", ""},
        {"CircleCollider: {trigger: true}", "position: [0, 1], CircleCollider: ", ""},
        {"CircleCollider: {trigger: true}", "position: [0.9, 0.9], BoxCollider: ", ""},
        {"BoxCollider: {trigger: true}", "position: [0, 90], BoxCollider: {size: [30, 180]}", "+b"},
    };
    for (const auto& [first, second, heard] : cases) {
        const auto a = Probe(first), b = Probe("name: b, " + second);
        EXPECT_EQ(HeardInAStep(a), heard) << first << " / " << second;
        // Removes the pair at once, since the next pair is built in the same place and would meet
        // it.
        a->node->DestroyNow();
        b->node->DestroyNow();
    }
}

TEST_F(ContactTest, EnablingAddingAndPoolReuseEnterAgain) {
    const auto zone = Probe("BoxCollider: {trigger: true, size: 4}");
    const auto guest = NewNode("g");
    const auto collider = guest->Add<CircleCollider>();
    EXPECT_EQ(HeardInAStep(zone), "+g");
    collider->SetEnabled(false);
    EXPECT_EQ(HeardInAStep(zone), "-g");
    collider->SetEnabled(true);
    EXPECT_EQ(HeardInAStep(zone), "+g");
    // Switched off and on between two steps, the guest counts as a new arrival: the one step
    // reports both the exit and the enter, in that order.
    guest->SetActive(false);
    guest->SetActive(true);
    EXPECT_EQ(HeardInAStep(zone), "-g+g");
    // A change of layer alone ends the contact, though nothing has moved.
    collider->SetLayer(Layer::Named("Bag"));
    EXPECT_EQ(HeardInAStep(zone), "-g");
}

TEST_F(ContactTest, ContactsComeInOrderAndStopAtDestruction) {
    const auto c = Probe("name: c, position: [2, 0], BoxCollider: ");
    const auto a = Probe("name: a, position: [-2, 0], BoxCollider: ");
    const auto wave = Probe("name: w, BoxCollider: {trigger: true, size: 9}");
    // c was built before a, so it comes first although it stands further right.
    EXPECT_EQ(HeardInAStep(wave), "+c+a");
    wave->node->DestroyNow();

    const auto shot = Probe("name: s, BoxCollider: {trigger: true, size: 9}");
    // The first contact, with c, destroys the shot and adds fifty colliders while contacts are
    // still being delivered. The one with a must then be dropped, and the new colliders must not
    // upset the delivery. They sit at y = 30, out of the shot's reach.
    shot->onEnter = [&](Collider&) {
        shot->node->Destroy();
        for (int i = 0; i < 50; ++i) Build("{position: [0, 30], BoxCollider: {trigger: true}}");
    };
    a->heard = c->heard = "";
    Steps(2);
    // The second step adds neither a stay nor an exit for the destroyed shot.
    EXPECT_EQ(c->heard, "+s");
    EXPECT_EQ(a->heard, "");
}

TEST_F(ContactTest, AnUnhandledContactGoesToTheNearestBodyAbove) {
    Build("{name: z, BoxCollider: {size: 9}}");
    // The limb has a collider but no probe of its own. Its contact climbs to the parent if that
    // has a Body, and is lost if it has none. In the third case the child has a probe itself, so
    // the parent hears nothing.
    const std::string limb = "children: [{BoxCollider: {trigger: true}, layer: Robot}]";
    const auto withBody = Probe("Body: {type: Kinematic}, " + limb), without = Probe(limb);
    const auto handledBelow =
        Probe("Body: {type: Kinematic}, children: [{ContactProbe: , layer: Robot, BoxCollider: {trigger: true}}]");
    Steps();
    EXPECT_EQ(withBody->heard, "+z");
    EXPECT_EQ(without->heard, "");
    EXPECT_EQ(handledBelow->heard, "");
}

TEST_F(ContactTest, SolidsReportTheirCollision) {
    Build("{name: floor, position: [0, -1.5], BoxCollider: }");
    const auto ball = Probe("Body: , CircleCollider: ");
    Steps(50);
    // Heard once, although the ball goes on lying on the floor for the remaining steps.
    EXPECT_EQ(ball->heard, "!floor");
}

TEST_F(ContactTest, ASweepHearsItsExitsThenItsStaysAndEntersInTheOrderOfEnabling) {
    // Boxes made before and after the sweep, so that it is the newer of some pairs and the older of others.
    const auto box = [&](int i) { Build(fmt::format("{{name: '{}', position: [{}, 0], BoxCollider: }}", i, 2 * i)); };
    for (int i = 0; i < 4; ++i) box(i);
    const auto sweep = Probe("name: w, position: [-20, 0], BoxCollider: {trigger: true, size: [5, 1]}");
    for (int i = 4; i < 8; ++i) box(i);
    // The sweep reaches 2.5 to each side and a box 0.5, so box i is met while 2i lies less than 3
    // from x. At x = 4 that holds for 2, 4 and 6, so boxes 1, 2 and 3 are met and box 0 is left.
    const struct {
        float x;
        std::string heard;
    } steps[] = {{0, "+0+1"}, {2, "=0=1+2"}, {4, "-0=1=2+3"}, {8, "-1-2=3+4+5"}, {10, "-3=4=5+6"}, {40, "-4-5-6"}};
    for (const auto& [x, heard] : steps) {
        sweep->SetPosition({x, 0, 0});
        EXPECT_EQ(HeardInAStep(sweep), heard) << x;
    }
}

}  // namespace
