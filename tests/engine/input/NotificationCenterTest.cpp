/*
 * Checks the notification centre: who is called for a name, in which order, and what happens when
 * callbacks change the registrations or post again while a post is running. An observer is known
 * by the pair of target address and name. Callbacks append to a shared list, which each test
 * compares with the expected sequence. The rule behind the later tests is that a removal counts at
 * once, even within the running post, while an addition waits for the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/NotificationCenter.h"

using engine::NotificationCenter;
using engine::Ref;

namespace {

// Reports its own destruction through a flag of the test, which must outlive it. Like any Ref it
// starts with one reference, owned by the code that created it.
class Payload : public Ref {
public:
    explicit Payload(bool& destroyed) : _destroyed(destroyed) {}
    ~Payload() override { _destroyed = true; }
    int value = 7;

private:
    bool& _destroyed;
};

// The centre is one instance shared by all tests, so it is cleared before and after each.
// Observers left behind would hold pointers to a fixture that no longer exists.
class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { center().clear(); }
    void TearDown() override { center().clear(); }
    static NotificationCenter& center() { return *NotificationCenter::getInstance(); }

    // Observers are told apart by the address of one of these.
    int a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;

    // The text is copied into the callback, since the argument is gone by the time of a post.
    NotificationCenter::Callback note(const std::string& what)
    {
        return [this, what](Ref*) { calls.push_back(what); };
    }
};

TEST_F(NotificationCenterTest, ObserversAreCalledInRegistrationOrderWithTheObject)
{
    bool destroyed = false;
    Payload* payload = new Payload(destroyed);
    std::vector<Ref*> seen;
    // "b" is registered ahead of "a", so the expected order can come only from registration, not
    // from names.
    center().addObserver(&b, "gold_count_change", [&](Ref* o) { calls.push_back("b"); seen.push_back(o); });
    center().addObserver(&a, "gold_count_change", [&](Ref* o) { calls.push_back("a"); seen.push_back(o); });
    center().addObserver(&c, "other", note("c"));

    center().postNotification("gold_count_change", payload);
    // A post without an object hands the observers a null pointer.
    center().postNotification("gold_count_change");
    center().postNotification("nobody_listens");

    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "b", "a"}));
    EXPECT_EQ(seen, (std::vector<Ref*>{payload, payload, nullptr, nullptr}));
    EXPECT_EQ(payload->getReferenceCount(), 1u) << "the post gives back what it retained";
    payload->release();
    EXPECT_TRUE(destroyed);
}

// The pair of target and name is the key. The first callback stays and the second is dropped, but
// the same target under another name, or another target under the same name, is a registration of
// its own.
TEST_F(NotificationCenterTest, ASecondRegistrationOfTheSameTargetAndNameIsIgnored)
{
    center().addObserver(&a, "show_coins_store", note("first"));
    center().addObserver(&a, "show_coins_store", note("second"));
    center().addObserver(&a, "go_to_level", note("other name"));
    center().addObserver(&b, "show_coins_store", note("other target"));
    center().postNotification("show_coins_store");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other target"}));
    EXPECT_TRUE(center().hasObserver(&a, "show_coins_store"));
    EXPECT_TRUE(center().hasObserver(&a, "go_to_level"));
    EXPECT_FALSE(center().hasObserver(&c, "show_coins_store"));
}

TEST_F(NotificationCenterTest, RemovingTakesOneNameOrEveryNameOfATarget)
{
    center().addObserver(&a, "x", note("a x"));
    center().addObserver(&a, "y", note("a y"));
    center().addObserver(&a, "z", note("a z"));
    center().addObserver(&b, "x", note("b x"));
    center().removeObserver(&a, "y");
    center().removeObserver(&c, "x"); // never registered
    EXPECT_FALSE(center().hasObserver(&a, "y"));
    // Returns how many registrations it took: "y" is already gone, so "x" and "z" make 2, and a
    // second call finds 0.
    EXPECT_EQ(center().removeAllObservers(&a), 2);
    EXPECT_EQ(center().removeAllObservers(&a), 0);
    for (const char* name : {"x", "y", "z"}) {
        center().postNotification(name);
    }
    EXPECT_EQ(calls, std::vector<std::string>{"b x"});
    // A removed target may register again.
    center().addObserver(&a, "x", note("a x again"));
    center().postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"b x", "b x", "a x again"}));
}

TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalledAfterwards)
{
    // Removes an observer still to come and the one now running. "b", which stands between them,
    // must neither be skipped nor called twice.
    center().addObserver(&a, "n", [this](Ref*) {
        calls.push_back("a removes c and itself");
        center().removeObserver(&c, "n");
        center().removeObserver(&a, "n");
    });
    center().addObserver(&b, "n", note("b"));
    center().addObserver(&c, "n", note("c"));
    center().postNotification("n");
    center().postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a removes c and itself", "b", "b"}));
}

// The second post runs this callback again, but "b" and the 200 names are already registered, so
// the repeats are ignored and "b" is called once.
TEST_F(NotificationCenterTest, AnObserverAddedDuringAPostWaitsForTheNextPost)
{
    center().addObserver(&a, "n", [this](Ref*) {
        calls.push_back("a");
        center().addObserver(&b, "n", note("b"));
        // Many new names make the centre's tables grow while this post walks its list.
        for (int i = 0; i < 200; ++i) {
            center().addObserver(&c, "name" + std::to_string(i), note("never"));
        }
    });
    center().postNotification("n");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    center().postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

// The new registration has the same target and name as the one that was due in this post. It must
// not inherit that place: the first post calls neither the old "b" nor the new one.
TEST_F(NotificationCenterTest, RemovedAndAddedAgainDuringAPostWaitsForTheNextPost)
{
    bool swapped = false;
    center().addObserver(&a, "n", [this, &swapped](Ref*) {
        calls.push_back("a");
        if (!swapped) {
            swapped = true;
            center().removeObserver(&b, "n");
            center().addObserver(&b, "n", note("new b"));
        }
    });
    center().addObserver(&b, "n", note("old b"));
    center().postNotification("n");
    center().postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "new b"}));
}

TEST_F(NotificationCenterTest, NestedPostsDeliverInsideTheOuterOne)
{
    int depth = 0;
    center().addObserver(&a, "board_saved", [&](Ref*) {
        calls.push_back("a start");
        // Only the outermost call posts; without the counter, "board_saved" would call itself
        // without end.
        if (depth++ == 0) {
            center().postNotification("merge_plate_data_change");
            center().postNotification("board_saved"); // the same name again, from inside
        }
        calls.push_back("a end");
    });
    center().addObserver(&b, "merge_plate_data_change", note("b"));
    center().addObserver(&c, "board_saved", note("c"));
    center().postNotification("board_saved");
    // The inner "board_saved" runs in full, through "a start", "a end" and "c", before the outer
    // callback reaches its own "a end". The outer post then goes on to "c", which is therefore
    // called twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"a start", "b", "a start", "a end", "c", "a end", "c"}));
}

// A node that stops observing in its destructor, as the game's screens do.
struct Screen {
    Screen(std::vector<std::string>& calls, const std::string& name, int& removedOnDestruction)
        : removed(removedOnDestruction)
    {
        // The list is captured by reference and must outlive the screen; the name is copied.
        NotificationCenter::getInstance()->addObserver(this, "update_language",
                                                       [&calls, name](Ref*) { calls.push_back(name); });
        NotificationCenter::getInstance()->addObserver(this, "europe_changed", [](Ref*) {});
    }
    // Stores the number of registrations taken, 2 for the two names above. The number goes into a
    // variable of the test because the screen itself is about to disappear.
    ~Screen() { removed = NotificationCenter::getInstance()->removeAllObservers(this); }
    int& removed;
};

TEST_F(NotificationCenterTest, AnObserverDestroyedDuringAPostIsNotCalled)
{
    int removedByFirst = -1;
    int removedBySecond = -1;
    std::unique_ptr<Screen> first;
    // Registered before either screen exists, so that it runs first and destroys "first" while
    // that screen's turn is still to come. In the second post the pointer is already empty and the
    // reset does nothing.
    center().addObserver(&a, "update_language", [&](Ref*) {
        calls.push_back("closer");
        first.reset(); // ASan would catch a later call into it
    });
    first = std::make_unique<Screen>(calls, "first", removedByFirst);
    auto second = std::make_unique<Screen>(calls, "second", removedBySecond);
    // Kept only to be compared as a key after the screen is gone; it is never dereferenced.
    const void* firstAddress = first.get();

    center().postNotification("update_language");
    center().postNotification("update_language");
    EXPECT_EQ(calls, (std::vector<std::string>{"closer", "second", "closer", "second"}));
    EXPECT_EQ(removedByFirst, 2);
    EXPECT_FALSE(center().hasObserver(firstAddress, "europe_changed"));
    second.reset();
    EXPECT_EQ(removedBySecond, 2);
}

TEST_F(NotificationCenterTest, RemoveAllDuringAPostStopsTheTargetsLaterObservers)
{
    center().addObserver(&a, "n", [this](Ref*) {
        calls.push_back("a");
        // The 2 covers "n", which is being posted, and "m", which is not. The later post of "m"
        // therefore reaches nobody.
        EXPECT_EQ(center().removeAllObservers(&b), 2);
    });
    center().addObserver(&b, "n", note("b"));
    center().addObserver(&b, "m", note("b m"));
    center().addObserver(&c, "n", note("c"));
    center().postNotification("n");
    center().postNotification("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

// The references run 1 on creation, 2 while the post holds the object, 1 after the first observer
// and 0 when the post ends. The second observer can still read the value, and the test must not
// release the object itself.
TEST_F(NotificationCenterTest, ThePostedObjectLivesUntilThePostEnds)
{
    bool destroyed = false;
    Payload* payload = new Payload(destroyed);
    int valueSeenLater = 0;
    // The first observer drops the last reference, as removing a node from its parent would.
    center().addObserver(&a, "n", [](Ref* o) { o->release(); });
    center().addObserver(&b, "n", [&](Ref* o) { valueSeenLater = static_cast<Payload*>(o)->value; });
    center().postNotification("n", payload);
    EXPECT_EQ(valueSeenLater, 7);
    EXPECT_TRUE(destroyed);
}

TEST_F(NotificationCenterTest, ClearDuringAPostStopsTheRest)
{
    // Clears the registration whose callback is running along with the one still to come, so the
    // second post calls nobody.
    center().addObserver(&a, "n", [this](Ref*) {
        calls.push_back("a");
        center().clear();
    });
    center().addObserver(&b, "n", note("b"));
    center().postNotification("n");
    center().postNotification("n");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_FALSE(center().hasObserver(&b, "n"));
}

} // namespace
